#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QAxObject;

namespace Patrolvue {

// Drives a workbook file through the spreadsheet application's automation interface: opens it, or creates
// and saves it when no file is there, and reads and writes its sheets, cells, ranges, number formats and
// hyperlinks. Sheets are numbered from 1. It must be used only on the thread that created it, which
// initialises OLE for itself. Automation errors give no results: they arrive through SignalException.
class QExcel : public QObject {
    Q_OBJECT
public:
    QExcel(const QString& filePath, QObject* parent = nullptr);
    ~QExcel() override;

    bool isOpen() const;
    void save();
    void close();

    int getSheetCount() const;
    QString getSheetName(int index) const;
    int getSheetIndex(const QString& name) const;
    QString getCurrentSheetName() const;
    void selectSheet(const QString& name);
    void selectSheet(int index);
    void setSheetName(int index, const QString& name);
    void addSheet(const QString& name);
    void deleteSheet(const QString& name);
    void deleteSheet(int index);
    void deleteAllSheets();

    QVariant getCellValue(int row, int column) const;
    void setCellValue(int row, int column, const QString& value, bool asText);
    void setRangeValue(const QString& range, const QString& value, bool asText);
    void clearRange(const QString& range);
    void clearCell(int row, int column);
    void setHyperlink(int row, int column, const QString& address, const QString& text);

    void getUsedRange(int& firstRow, int& firstColumn, int& lastRow, int& lastColumn) const;
    int getLastRow() const;
    int getLastColumn() const;

signals:
    void SignalException(int code, QString source, QString desc, QString help);

private slots:
    void OnException(int code, QString source, QString desc, QString help);

private:
    void watchWorkbook();
    void makeCurrent(QAxObject* sheet);
    void deleteFoundSheet(int index, const QString& name, bool byName);
    static void fillCells(QAxObject* cells, const QString& value, bool asText);

    // The application belongs to the parent given at construction, which may delete it first; every
    // sub-object is its descendant and goes with it.
    QPointer<QAxObject> m_pExcel;
    QPointer<QAxObject> m_pWorkbooks;
    QPointer<QAxObject> m_pWorkbook;
    QPointer<QAxObject> m_pSheets;
    QPointer<QAxObject> m_pSheet;
    bool m_bIsOpen = false;
    bool m_bException = false;
    bool m_bOleInitialised = false;
};

} // namespace Patrolvue
