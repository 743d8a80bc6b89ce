#include "Patrolvista/logical/Excel/QExcel.h"

#include "Automation/Ole.h"
#include "Automation/QAxObject.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace Patrolvue {

namespace {

const QString ApplicationId = QStringLiteral("Excel.Application");
const QString TextNumberFormat = QStringLiteral("@");
const QString FirstSheetName = QStringLiteral("Sheet1");
const QString SecondSheetName = QStringLiteral("Sheet2");
constexpr int LettersInAlphabet = 26;

// A sub-object taken for one call, deleted after it.
using Borrowed = std::unique_ptr<QAxObject>;

// Columns are lettered A to Z, then AA to AZ, BA and so on.
QString columnName(int column) {
    QString name;
    for (; column > 0; column = (column - 1) / LettersInAlphabet) {
        name.prepend(QChar(u'A' + (column - 1) % LettersInAlphabet));
    }
    return name;
}

// The last row or column of a used range, from where it starts and how many rows or columns it has.
int lastOf(QAxObject* used, const char* start, const char* lines) {
    const int first = used->property(start).toInt();
    const Borrowed counted(used->querySubObject(lines));
    return counted ? first + counted->property("Count").toInt() - 1 : 0;
}

} // namespace

QExcel::QExcel(const QString& filePath, QObject* parent) : QObject(parent) {
    const HRESULT result = OleInitialize(nullptr);
    if (result != Automation::ResultOk && result != Automation::ResultAlreadyInitialised) {
        qWarning("Qt: Could not initialize OLE (error %x)", static_cast<unsigned>(result));
        return;
    }
    m_bOleInitialised = true;
    m_pExcel = new QAxObject(ApplicationId, parent);
    if (m_pExcel->isNull()) {
        delete m_pExcel;
        return;
    }
    m_pExcel->setProperty("Visible", false);
    m_pExcel->dynamicCall("SetVisible (bool Visible)", QStringLiteral("false"));
    m_pExcel->setProperty("DisplayAlerts", false);
    m_pWorkbooks = m_pExcel->querySubObject("Workbooks");
    if (!m_pWorkbooks) {
        return;
    }
    if (QFile::exists(QDir::toNativeSeparators(filePath))) {
        m_pWorkbooks->dynamicCall("Open(const QString&)", filePath);
        m_pWorkbook = m_pExcel->querySubObject("ActiveWorkBook");
        // An opened workbook reports its failures, such as a save that cannot be done, like a new one.
        watchWorkbook();
    } else {
        m_pWorkbooks->dynamicCall("Add");
        m_pWorkbook = m_pExcel->querySubObject("ActiveWorkBook");
        if (m_pWorkbook) {
            watchWorkbook();
            m_pWorkbook->dynamicCall("SaveAs(const QString&)", QDir::toNativeSeparators(filePath));
        }
        if (m_bException) {
            return;
        }
    }
    if (m_pWorkbook) {
        m_pSheets = m_pWorkbook->querySubObject("WorkSheets");
        m_bIsOpen = m_pSheets != nullptr;
    }
}

QExcel::~QExcel() {
    close();
    // Only a successful initialisation is balanced; a failed one left nothing to undo.
    if (m_bOleInitialised) {
        OleUninitialize();
    }
}

void QExcel::watchWorkbook() {
    if (!m_pWorkbook) {
        return;
    }
    connect(m_pWorkbook, &QAxObject::exception, this, &QExcel::SignalException);
    connect(m_pWorkbook, &QAxObject::exception, this, &QExcel::OnException);
}

bool QExcel::isOpen() const {
    return m_bIsOpen && m_pExcel;
}

void QExcel::save() {
    if (m_pWorkbook) {
        m_pWorkbook->dynamicCall("Save()");
    }
}

void QExcel::close() {
    if (!m_pExcel) {
        return;
    }
    m_pExcel->dynamicCall("Close(Boolean)", false);
    m_pExcel->dynamicCall("Quit()");
    delete m_pExcel;
    m_pWorkbooks = nullptr;
    m_pWorkbook = nullptr;
    m_pSheets = nullptr;
    m_pSheet = nullptr;
    m_bIsOpen = false;
}

int QExcel::getSheetCount() const {
    return m_pSheets ? m_pSheets->property("Count").toInt() : 0;
}

QString QExcel::getSheetName(int index) const {
    if (!m_pSheets) {
        return {};
    }
    const Borrowed sheet(m_pSheets->querySubObject("Item(int)", index));
    return sheet ? sheet->property("Name").toString() : QString();
}

int QExcel::getSheetIndex(const QString& name) const {
    const int count = getSheetCount();
    for (int index = 1; index <= count; ++index) {
        if (getSheetName(index) == name) {
            return index;
        }
    }
    return 0;
}

QString QExcel::getCurrentSheetName() const {
    return m_pSheet ? m_pSheet->property("Name").toString() : QString();
}

void QExcel::selectSheet(const QString& name) {
    if (m_pSheets) {
        makeCurrent(m_pSheets->querySubObject("Item(const QString&)", name));
    }
}

void QExcel::selectSheet(int index) {
    if (m_pSheets) {
        makeCurrent(m_pSheets->querySubObject("Item(int)", index));
    }
}

void QExcel::makeCurrent(QAxObject* sheet) {
    delete m_pSheet;
    m_pSheet = sheet;
    if (m_pSheet) {
        m_pSheet->dynamicCall("Select()");
    }
}

void QExcel::setSheetName(int index, const QString& name) {
    if (!m_pSheets) {
        return;
    }
    const Borrowed sheet(m_pSheets->querySubObject("Item(int)", index));
    if (sheet) {
        sheet->setProperty("Name", name);
    }
}

void QExcel::addSheet(const QString& name) {
    if (!m_pSheets) {
        return;
    }
    // A new sheet goes before the selected one, so selecting the first makes the new one first.
    selectSheet(1);
    m_pSheets->dynamicCall("Add()");
    setSheetName(1, name);
}

void QExcel::deleteSheet(const QString& name) {
    if (!m_pSheets) {
        return;
    }
    m_pExcel->setProperty("DisplayAlerts", false);
    deleteFoundSheet(getSheetIndex(name), name, true);
    m_pExcel->setProperty("DisplayAlerts", true);
}

void QExcel::deleteSheet(int index) {
    if (!m_pSheets) {
        return;
    }
    m_pExcel->setProperty("DisplayAlerts", false);
    if (index >= 1 && index <= getSheetCount()) {
        deleteFoundSheet(index, getSheetName(index), false);
    }
    m_pExcel->setProperty("DisplayAlerts", true);
}

void QExcel::deleteFoundSheet(int index, const QString& name, bool byName) {
    if (index == 0) {
        return;
    }
    // A workbook never loses its last sheet: a new one comes first, before the doomed sheet.
    int addedBefore = 0;
    if (getSheetCount() == 1) {
        // Sheet names are alike in any letter case, so "SHEET1" could not be followed by "Sheet1".
        addSheet(name.compare(FirstSheetName, Qt::CaseInsensitive) == 0 ? SecondSheetName : FirstSheetName);
        addedBefore = 1;
    }
    const Borrowed doomed(byName ? m_pSheets->querySubObject("Item(const QString&)", name)
                                 : m_pSheets->querySubObject("Item(int)", index + addedBefore));
    if (doomed) {
        doomed->dynamicCall("delete");
    }
}

void QExcel::deleteAllSheets() {
    for (int index = getSheetCount(); index >= 1; --index) {
        deleteSheet(index);
    }
}

QVariant QExcel::getCellValue(int row, int column) const {
    if (!m_pSheet) {
        return {};
    }
    const Borrowed cell(m_pSheet->querySubObject("Cells(int,int)", row, column));
    return cell ? cell->property("Value") : QVariant();
}

void QExcel::fillCells(QAxObject* cells, const QString& value, bool asText) {
    if (!cells) {
        return;
    }
    if (asText) {
        cells->setProperty("NumberFormatLocal", TextNumberFormat);
    }
    cells->dynamicCall("SetValue(const QString&)", value);
}

void QExcel::setCellValue(int row, int column, const QString& value, bool asText) {
    if (!m_pSheet) {
        return;
    }
    const Borrowed cell(m_pSheet->querySubObject("Cells(int,int)", row, column));
    fillCells(cell.get(), value, asText);
}

void QExcel::setRangeValue(const QString& range, const QString& value, bool asText) {
    if (!m_pSheet) {
        return;
    }
    const Borrowed cells(m_pSheet->querySubObject("Range(const QString&)", range));
    fillCells(cells.get(), value, asText);
}

void QExcel::clearRange(const QString& range) {
    if (!m_pSheet) {
        return;
    }
    const Borrowed cells(m_pSheet->querySubObject("Range(const QString&)", range));
    if (cells) {
        cells->dynamicCall("ClearContents()");
    }
}

void QExcel::clearCell(int row, int column) {
    const QString letters = columnName(column);
    if (letters.isEmpty() || row < 1) {
        return;
    }
    clearRange(letters + QString::number(row));
}

void QExcel::setHyperlink(int row, int column, const QString& address, const QString& text) {
    if (!m_pSheet) {
        return;
    }
    const Borrowed anchor(m_pSheet->querySubObject("Cells(int,int)", row, column));
    const Borrowed hyperlinks(m_pSheet->querySubObject("Hyperlinks()"));
    if (!anchor || !hyperlinks) {
        return;
    }
    hyperlinks->dynamicCall("Add(Object,const QString&,const QString&,const QString&,const QString&)",
                            anchor->asVariant(), address, QString(), text, text);
}

void QExcel::getUsedRange(int& firstRow, int& firstColumn, int& lastRow, int& lastColumn) const {
    firstRow = firstColumn = lastRow = lastColumn = 0;
    if (!m_pSheet) {
        return;
    }
    const Borrowed used(m_pSheet->querySubObject("UsedRange"));
    if (!used) {
        return;
    }
    firstRow = used->property("Row").toInt();
    firstColumn = used->property("Column").toInt();
    lastRow = lastOf(used.get(), "Row", "Rows");
    lastColumn = lastOf(used.get(), "Column", "Columns");
}

int QExcel::getLastRow() const {
    if (!m_pSheet) {
        return 0;
    }
    const Borrowed used(m_pSheet->querySubObject("UsedRange"));
    return used ? lastOf(used.get(), "Row", "Rows") : 0;
}

int QExcel::getLastColumn() const {
    if (!m_pSheet) {
        return 0;
    }
    const Borrowed used(m_pSheet->querySubObject("UsedRange"));
    return used ? lastOf(used.get(), "Column", "Columns") : 0;
}

void QExcel::OnException(int code, QString source, QString desc, QString help) {
    Q_UNUSED(code)
    Q_UNUSED(source)
    Q_UNUSED(desc)
    Q_UNUSED(help)
    if (!m_bIsOpen) {
        m_bException = true;
    }
}

} // namespace Patrolvue
