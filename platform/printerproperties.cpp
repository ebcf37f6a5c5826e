// The queue's options come from its PPD through libcups; the choices go to
// the user's lpoptions with cupsSetDests2, as the print system's own
// lpoptions command stores them.

#include "platform/printerproperties.h"

#include "shell/titlewidget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cups/cups.h>
#include <cups/ppd.h>

// The PPD calls are deprecated in favour of IPP, but a PPD queue's own
// options (darkness, speed, ...) are known only to its PPD.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

QList<PrinterProperties::Option> PrinterProperties::queueOptions(const QString &printer)
{
    QList<Option> options;
    if (printer.isEmpty())
        return options;
    const QByteArray name = printer.toUtf8();
    const char *file = cupsGetPPD(name.constData());
    if (!file)
        return options;
    // The path returned by libcups lies in a buffer that a later call may overwrite, so it is
    // copied for the removal at the end.
    const QString ppdPath = QString::fromLocal8Bit(file);
    ppd_file_t *ppd = ppdOpenFile(file);
    if (ppd) {
        // Defaults must be marked first: marking the user's options afterwards moves the mark to
        // their choice, and the reverse order would lose it.
        ppdMarkDefaults(ppd);
        // The user's stored choices override the queue's defaults.
        if (cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr)) {
            cupsMarkOptions(ppd, dest->num_options, dest->options);
            cupsFreeDests(1, dest);
        }
        for (int g = 0; g < ppd->num_groups; ++g) {
            const ppd_group_t &group = ppd->groups[g];
            for (int o = 0; o < group.num_options; ++o) {
                const ppd_option_t &source = group.options[o];
                // PageRegion only follows PageSize; it is no choice of its own.
                if (qstrcmp(source.keyword, "PageRegion") == 0 || source.num_choices < 1)
                    continue;
                Option option;
                option.keyword = QString::fromUtf8(source.keyword);
                // An option or choice without a readable text is shown under its keyword, so no
                // row or entry is left blank.
                option.text = QString::fromUtf8(source.text[0] ? source.text : source.keyword);
                // choices and choiceTexts grow together, so one index addresses the keyword and
                // the label of the same choice; the dialog relies on that.
                for (int c = 0; c < source.num_choices; ++c) {
                    const ppd_choice_t &choice = source.choices[c];
                    option.choices.append(QString::fromUtf8(choice.choice));
                    option.choiceTexts.append(QString::fromUtf8(choice.text[0] ? choice.text : choice.choice));
                    if (choice.marked)
                        option.current = option.choices.last();
                }
                // With nothing marked the PPD's own default is taken. It need not be among the
                // choices, and the dialog copes with that when it selects the entry.
                if (option.current.isEmpty())
                    option.current = QString::fromUtf8(source.defchoice);
                options.append(option);
            }
        }
        // Everything in options was copied into QStrings, so the PPD can be closed before the list
        // is returned.
        ppdClose(ppd);
    }
    QFile::remove(ppdPath);
    return options;
}

bool PrinterProperties::storeDefaults(const QString &printer, const QMap<QString, QString> &choices)
{
    cups_dest_t *dests = nullptr;
    // The whole list is fetched because cupsSetDests2 writes the list it is given; passing just
    // this queue would drop the stored options of the others.
    int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const QByteArray name = printer.toUtf8();
    // dest points into dests, so changing it changes the list that is saved, and it is released
    // with the list rather than by itself.
    cups_dest_t *dest = cupsGetDest(name.constData(), nullptr, count, dests);
    if (!dest) {
        cupsFreeDests(count, dests);
        return false;
    }
    // cupsAddOption replaces an option of the same name and may reallocate the array, so both the
    // count and the pointer have to be updated on each round.
    for (auto it = choices.cbegin(); it != choices.cend(); ++it)
        dest->num_options = cupsAddOption(it.key().toUtf8().constData(), it.value().toUtf8().constData(),
                                          dest->num_options, &dest->options);
    const bool stored = cupsSetDests2(CUPS_HTTP_DEFAULT, count, dests) == 0;
    cupsFreeDests(count, dests);
    return stored;
}

bool PrinterProperties::edit(const QString &printer, QWidget *owner)
{
    const QList<Option> options = queueOptions(printer);
    // False stands for three cases here: no options, a cancelled dialog and a failed store. The
    // caller cannot tell them apart.
    if (options.isEmpty())
        return false;
    PrinterProperties dialog(printer, options, owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Every option shown is stored, not just the changed ones, so a queue default the user left
    // alone becomes an explicit user default.
    return storeDefaults(printer, dialog.choices());
}

PrinterProperties::PrinterProperties(const QString &printer, const QList<Option> &options, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PrinterProperties"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(tr("Printer Properties"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("backGroundWidget"));
    outer->addWidget(background);
    auto *column = new QVBoxLayout(background);
    column->setContentsMargins(1, 1, 1, 12);
    column->setSpacing(12);

    auto *title = new TitleWidget(background);
    title->setTitle(tr("Printer Properties"));
    title->setMoveWidget(this);
    // Closing from the title bar counts as a cancel, so edit stores nothing.
    connect(title, &TitleWidget::onCloseBtnClickedSignal, this, &QDialog::reject);
    column->addWidget(title);

    auto *printerLabel = new QLabel(tr("Printer: %1").arg(printer), background);
    printerLabel->setObjectName(QStringLiteral("printerNameLabel"));
    auto *form = new QFormLayout;
    form->setContentsMargins(24, 0, 24, 0);
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(10);
    form->addRow(printerLabel);
    for (const Option &option : options) {
        auto *box = new QComboBox(background);
        box->setObjectName(option.keyword);
        box->setMinimumWidth(220);
        // The label is what the user sees, while the choice keyword travels as item data, which
        // choices() reads back.
        for (int i = 0; i < option.choices.size(); ++i)
            box->addItem(option.choiceTexts.at(i), option.choices.at(i));
        // indexOf gives -1 when the current choice is not in the list, and the first entry is then
        // selected instead of leaving the box empty.
        box->setCurrentIndex(qMax(0, option.choices.indexOf(option.current)));
        form->addRow(option.text, box);
        // The map only refers to the boxes; they are children of the dialog's background widget
        // and are deleted with it.
        m_boxes.insert(option.keyword, box);
    }
    column->addLayout(form);
    column->addStretch();

    auto *buttons = new QDialogButtonBox(background);
    buttons->setContentsMargins(24, 0, 24, 0);
    buttons->addButton(tr("Confirm"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("confirmButton"));
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    // The width is fixed at the start while the height follows the number of option rows, so this
    // comes after all rows are added.
    resize(420, sizeHint().height());
}

QMap<QString, QString> PrinterProperties::choices() const
{
    QMap<QString, QString> chosen;
    // Reads the boxes as they stand now, so after exec() it returns what the user confirmed.
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        chosen.insert(it.key(), it.value()->currentData().toString());
    return chosen;
}
