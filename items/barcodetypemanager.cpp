#include "items/barcodetypemanager.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct SymbologyRow
{
    const char *name;
    int id;
    bool linear;
    const char *sample; // without check digit: zint and the barcode page add it
};

// Table order is list order: panel index 0 is the first row of each kind.
const SymbologyRow kRows[] = {
    {"CODE_128", 20, true, "12345678"},
    {"CODE_39", 8, true, "12345678"},
    {"CODE_93", 25, true, "12345678"},
    {"EAN_13", 13, true, "123456789012"},
    {"EAN_8", 60000, true, "1234567"}, // the program's own id: drawn by the barcode page
    {"UPC_E", 37, true, "123456"},
    {"UPC_A", 34, true, "12345678901"},
    {"ITF", 89, true, "1234567890123"},
    {"C25INTER", 3, true, "12345678"},
    {"CODABAR", 18, true, "A12345678A"},
    {"C25IND", 7, true, "12345678"},
    {"RSS_14", 29, true, "12345678"},
    {"QR_CODE", 58, false, "12345678"},
    {"PDF_417", 55, false, "12345678"},
    {"DATA_MATRIX", 71, false, "12345678"},
    {"HANXIN", 116, false, "12345678"},
};

} // namespace

BarcodeTypeManager *BarcodeTypeManager::instance()
{
    static QMutex mutex;
    static BarcodeTypeManager *manager = nullptr;
    QMutexLocker locker(&mutex);
    if (!manager)
        manager = new BarcodeTypeManager; // lives until the process ends
    return manager;
}

BarcodeTypeManager::BarcodeTypeManager()
{
    for (const SymbologyRow &row : kRows) {
        const QString name = QString::fromLatin1(row.name);
        m_typeMap.insert(row.id, name);
        (row.linear ? m_oneDimensionalNames : m_twoDimensionalNames).append(name);
    }
}

QString BarcodeTypeManager::typeName(int id) const
{
    return m_typeMap.value(id);
}

int BarcodeTypeManager::typeId(const QString &name) const
{
    if (name.isEmpty())
        return 0;
    return m_typeMap.key(name, 0);
}

int BarcodeTypeManager::oneDimensionalIndex(int id) const
{
    const QString name = typeName(id);
    return name.isEmpty() ? -1 : m_oneDimensionalNames.indexOf(name);
}

int BarcodeTypeManager::twoDimensionalIndex(int id) const
{
    const QString name = typeName(id);
    return name.isEmpty() ? -1 : m_twoDimensionalNames.indexOf(name);
}

int BarcodeTypeManager::oneDimensionalTypeAt(int index) const
{
    // A choice row without a current entry reports -1; that must not index
    // past the list.
    return typeId(m_oneDimensionalNames.value(index));
}

int BarcodeTypeManager::twoDimensionalTypeAt(int index) const
{
    return typeId(m_twoDimensionalNames.value(index));
}

QStringList BarcodeTypeManager::oneDimensionalNames() const
{
    return m_oneDimensionalNames;
}

QStringList BarcodeTypeManager::twoDimensionalNames() const
{
    return m_twoDimensionalNames;
}

QStringList BarcodeTypeManager::sampleText(int id) const
{
    for (const SymbologyRow &row : kRows) {
        if (row.id == id)
            return {QString::fromLatin1(row.sample)};
    }
    return {};
}
