#pragma once
// The "More" dialog of the palette's barcode menu: lists every linear
// symbology and reports the one the user confirms.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QListWidget;
class QListWidgetItem;

class DlgMoreType : public QDialog
{
    Q_OBJECT
public:
    explicit DlgMoreType(QWidget *parent = nullptr);

signals:
    // The chosen symbology id; emitted only by Confirm.
    void currentCode(int id);

public slots:
    void setPictureItems(const QString &name);
    void closeDlg();

private:
    QString m_currentName;
    QStringList m_names;
    QList<QListWidgetItem *> m_items; // owned by the name list
    int m_code = 0;
};
