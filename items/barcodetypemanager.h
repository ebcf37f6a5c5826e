#pragma once
// The one table of the symbologies the program offers: 12 linear and 4
// two-dimensional ones. Names are what label documents store, ids (zint's
// symbology numbers, 60000 for EAN-8) what elements hold, and list positions
// what the property panel's choice rows show.

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class BarcodeTypeManager : public QObject
{
    Q_OBJECT
public:
    static BarcodeTypeManager *instance();

    // Empty for an id the table does not hold.
    QString typeName(int id) const;
    // Exact, case-sensitive match; 0 when no name matches.
    int typeId(const QString &name) const;

    // Position in the linear or two-dimensional list; -1 for an unknown id or
    // an id of the other kind.
    int oneDimensionalIndex(int id) const;
    int twoDimensionalIndex(int id) const;

    // The id shown at a list position; 0 for a position outside the list.
    int oneDimensionalTypeAt(int index) const;
    int twoDimensionalTypeAt(int index) const;

    QStringList oneDimensionalNames() const;
    QStringList twoDimensionalNames() const;

    // The sample content of a new element of that symbology, also shown when
    // an element's own text cannot be encoded; empty for any other id.
    QStringList sampleText(int id) const;

private:
    BarcodeTypeManager();
    Q_DISABLE_COPY(BarcodeTypeManager)

    QMap<int, QString> m_typeMap;
    QStringList m_oneDimensionalNames;
    QStringList m_twoDimensionalNames;
};
