#pragma once
// The modal dialog in which a rich-text element's HTML is edited. It holds the
// HTML it was opened with and reports the confirmed HTML through
// richTextChanged, on every Confirm, also when nothing changed, so its two
// users (the canvas double click and the panel's rich-text button) only
// connect the signal and run the dialog.
//
// The editor itself is a web page that belongs to the rich-text bridge; the
// dialog keeps the place above its buttons for that page's view. Until the
// bridge hosts a page here, nothing can change the text, so Confirm reports
// the HTML the dialog was given.

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QVBoxLayout;

class RichTextDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RichTextDialog(const QString &html, QWidget *parent = nullptr);

    // The HTML as last given or confirmed.
    QString savedHtml() const { return m_savedHtml; }

signals:
    void richTextChanged(const QString &html);

private slots:
    // Reached by name from buttonBox's accepted().
    void on_buttonBox_accepted();

private:
    // What the editor shows now.
    QString editorHtml() const;

    QVBoxLayout *verticalLayout_2 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QString m_savedHtml;
};
