#pragma once
// The single-line text element. Its text (fixed, a data column, a serial
// number, the date or the time) is composed as glyph outlines in a box exactly
// as large as the text in the element's font and stretched into the element's
// rectangle, so a text element wider or taller than its text shows it
// stretched.

#include "items/basetextbarcode.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QVector>

struct TextItemParams;

class TextItem : public BaseTextBarcode
{
    Q_OBJECT
    Q_PROPERTY(double fontletterspacing READ fontletterspacing WRITE setFontletterspacing
               NOTIFY fontletterspacingChanged)
    Q_PROPERTY(double linespacing READ linespacing WRITE setLinespacing NOTIFY linespacingChanged)
    Q_PROPERTY(bool blackground READ blackground WRITE setBlackground NOTIFY blackgroundChanged)
    Q_PROPERTY(bool hormirror READ hormirror WRITE setHormirror NOTIFY hormirrorChanged)
    Q_PROPERTY(bool ellipse READ ellipse WRITE setEllipse NOTIFY ellipseChanged)
    Q_PROPERTY(double startposition READ startposition WRITE setStartposition NOTIFY startpositionChanged)
    Q_PROPERTY(double textlength READ textlength WRITE setTextlength NOTIFY textlengthChanged)

public:
    explicit TextItem(QGraphicsItem *parent = nullptr);

    // Initialises a new element from its record. widthFollowsText says whether
    // an element whose text was empty takes the width of its first text.
    void applyItemParams(const TextItemParams &params, bool widthFollowsText);

    double fontletterspacing() const { return m_fontletterspacing; }
    double linespacing() const { return m_linespacing; }
    bool blackground() const { return m_blackground; }
    bool hormirror() const { return m_hormirror; }
    bool ellipse() const { return m_ellipse; }
    double startposition() const { return m_startposition; }
    double textlength() const { return m_textlength; }

    void refreshContent() override;
    void prepareText(const QStringList &text) const override;
    void paintContent(QPainter *painter) override;
    QList<const char *> attributeNames() override;
    QSizeF minimumSize() override;
    QSizeF textSize(const QString &text) override;
    bool widthFollowsText() override;
    // Glyphs of fonts with tall ascents and descents reach beyond the text
    // height; the area the scene repaints includes them.
    QRectF boundingRect() const override;

public slots:
    void setFontletterspacing(double fontletterspacing);
    void setLinespacing(double linespacing);
    // White text on a black background.
    void setBlackground(bool blackground);
    // A mirrored element is flipped about its vertical centre line.
    void setHormirror(bool hormirror);
    void setEllipse(bool ellipse);
    void setStartposition(double startposition);
    void setTextlength(double textlength);

signals:
    void fontletterspacingChanged(double fontletterspacing);
    void linespacingChanged(double linespacing);
    void blackgroundChanged(bool blackground);
    void hormirrorChanged(bool hormirror);
    void ellipseChanged(bool ellipse);
    void startpositionChanged(double startposition);
    void textlengthChanged(double textlength);

private:
    // The element font at the given size in points, times the document's zoom.
    QFont elementFont(double points) const;
    // The text's advance in the font, and the font's height in scene pixels.
    static QSizeF sizeIn(const QFont &font, const QString &text);
    // The line drawn: the text without line breaks, at most
    // kMaxShownCharacters of it, or the default text.
    QString shownLine() const;
    QString shownLine(const QStringList &text) const;
    // The element's transform: the flip about its centre line when mirrored.
    void applyMirror();
    static constexpr int kMaxShownCharacters = 500;
    // At most kMaxShownCharacters; fewer past its document's budget.
    int m_shownCharacters = kMaxShownCharacters;

public:
    // A line composed in a font: its outlines in a box of the text's own
    // size (a long line's also in parts, filled one by one), and how far the
    // glyphs reach above and below it in parts of its height. Made from its
    // inputs alone, so it can be composed ahead.
    struct Composition {
        QPainterPath outline;
        QVector<QPainterPath> parts;
        QSizeF box;
        double overflowTop = 0.0;
        double overflowBottom = 0.0;
    };
    static Composition compose(const QFont &font, const QString &line, int alignment);

private:

    double m_fontletterspacing = 0.0;
    double m_linespacing = 1.0;
    bool m_blackground = false;
    bool m_hormirror = false;
    bool m_ellipse = false;
    double m_startposition = 0.0;
    double m_textlength = 0.0;

    // The composed text: its outlines in a box of the text's own size, drawn
    // stretched into the element's rectangle.
    QPainterPath m_outline;
    // A long line's outline in parts, filled one by one; empty for a short one.
    QVector<QPainterPath> m_outlineParts;
    QSizeF m_outlineBox;
    QColor m_ink = Qt::black;
    // How far the glyphs reach above and below the picture, in parts of its height.
    double m_overflowTop = 0.0;
    double m_overflowBottom = 0.0;
    QList<const char *> m_attributeNames;
    bool m_widthFollowsText = false;
    // Set while a record is applied: its setters would each rebuild the
    // picture, which is built once at the end instead.
    bool m_applyingRecord = false;
};
