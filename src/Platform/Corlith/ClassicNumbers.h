#pragma once

#include <locale.h>

#include <clocale>

namespace Corlith {

// While it lives, C formatting on this thread writes numbers in the classic form ("0.7"), whatever the
// user's locale; the rest of the locale stays as it was. A program that follows the user's locale writes
// "0,7" under a German one, and a file format that keeps numbers as text (a workbook's XML, say) is then
// broken. Only this thread is touched, so the GUI thread keeps the user's forms.
class CClassicNumbers {
public:
    CClassicNumbers() {
        locale_t base = duplocale(LC_GLOBAL_LOCALE);
        if (base == nullptr) {
            return;
        }
        m_classic = newlocale(LC_NUMERIC_MASK, "C", base);
        if (m_classic == nullptr) {
            freelocale(base);
            return;
        }
        m_previous = uselocale(m_classic);
    }
    ~CClassicNumbers() {
        if (m_classic != nullptr) {
            uselocale(m_previous);
            freelocale(m_classic);
        }
    }
    CClassicNumbers(const CClassicNumbers&) = delete;
    CClassicNumbers& operator=(const CClassicNumbers&) = delete;

private:
    locale_t m_classic = nullptr;
    locale_t m_previous = nullptr;
};

} // namespace Corlith
