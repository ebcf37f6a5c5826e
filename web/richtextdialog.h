#pragma once
// The modal dialog in which a rich-text element's HTML is edited. It shows the
// rich-text bridge's editor page above its buttons, hands it the element's
// HTML and the canvas zoom, and reports the confirmed HTML through
// richTextChanged, on every Confirm, also when nothing changed, so its two
// users (the canvas double click and the panel's rich-text button) only
// connect the signal and run the dialog.

#include <QDialog>
#include <QString>

class QCloseEvent;
class QDialogButtonBox;
class QVBoxLayout;

class RichTextDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RichTextDialog(const QString &html, QWidget *parent = nullptr);
    // Hands the shared editor view back to the bridge first.
    ~RichTextDialog() override;

    // The HTML as last given or confirmed.
    QString savedHtml() const { return m_savedHtml; }

signals:
    void richTextChanged(const QString &html);

protected:
    // Closing through the window frame asks about unsaved edits.
    void closeEvent(QCloseEvent *event) override;

private slots:
    // Reached by name from buttonBox's accepted().
    void on_buttonBox_accepted();

private:
    // What the editor shows now; the saved HTML while the page cannot answer,
    // so that an editor that never loaded changes nothing.
    QString editorHtml() const;
    void releaseEditorView();

    QVBoxLayout *verticalLayout_2 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QString m_savedHtml;
};
