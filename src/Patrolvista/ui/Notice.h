#pragma once

class QString;
class QWidget;

namespace Patrolvue {

// A notice of the pages in the client's notification area, beside the window of `parent`.
void showNotice(const QString& text, QWidget* parent);

} // namespace Patrolvue
