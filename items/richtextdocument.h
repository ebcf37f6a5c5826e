#pragma once
// The layout behind a rich-text element. Its HTML comes from label files, so
// it reads pictures only from data URLs, the program's resources and, when the
// label may, regular local files, all within the picture limits; HTML nested
// or sized beyond any label is shown as its plain text instead.

#include <QTextDocument>

class RichTextDocument : public QTextDocument
{
    Q_OBJECT
public:
    // Tables nest a few levels in a label; each level multiplies the layout's
    // work several times over.
    static constexpr int kMaxTableDepth = 6;
    static constexpr int kMaxHtmlLength = 2 * 1024 * 1024;
    static constexpr int kMaxPlainLength = 20000;

    explicit RichTextDocument(QObject *parent = nullptr);

    // Whether local files named by the HTML may be read; a label from
    // downloaded bytes names paths of its author's machine, not the user's.
    void setLocalFilesReadable(bool readable) { m_localFilesReadable = readable; }
    bool localFilesReadable() const { return m_localFilesReadable; }

    // Lays out the HTML, or its plain text when the HTML is beyond the limits.
    void setLabelHtml(const QString &html);
    // Whether the last setLabelHtml had to fall back to plain text.
    bool shownAsPlainText() const { return m_plain; }

    static int tableDepth(const QString &html);

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QVariant readResource(int type, const QUrl &name) const;
    void loadPictures();

    bool m_localFilesReadable = true;
    bool m_plain = false;
};
