#pragma once
// The printer driver's settings for a label printer: a small dialog over the
// options its CUPS queue offers (from the queue's PPD: media size,
// resolution, darkness, speed, ...), stored as the user's defaults of that
// queue (the lpoptions file), which every later job of the queue uses.

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QComboBox;

class PrinterProperties : public QDialog
{
    Q_OBJECT

public:
    // One option of the queue: its choices, the queue's default and what the
    // user's defaults say now.
    struct Option {
        QString keyword;
        QString text;
        QStringList choices;
        QStringList choiceTexts;
        QString current;
    };

    // Shows the dialog for the printer, modal to owner; true when the user
    // confirmed and the settings were stored. A printer that is not there
    // or offers no option shows nothing and stores nothing.
    static bool edit(const QString &printer, QWidget *owner);

    // The options the queue offers, with the user's current choice.
    static QList<Option> queueOptions(const QString &printer);
    // Stores the choices (keyword -> choice) as the user's defaults of the
    // queue; false when the server's list of queues has no such queue.
    static bool storeDefaults(const QString &printer, const QMap<QString, QString> &choices);

    PrinterProperties(const QString &printer, const QList<Option> &options, QWidget *parent = nullptr);

    // keyword -> the choice shown now.
    QMap<QString, QString> choices() const;

private:
    QMap<QString, QComboBox *> m_boxes;
};
