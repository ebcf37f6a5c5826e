#pragma once
// The linear barcode element. EAN-13, EAN-8, UPC-A and UPC-E are drawn by the
// hidden barcode page (JsBarcode), whose picture already carries the digits;
// every other symbology is encoded with zint and the element draws the
// human-readable text itself, above or below the bars.

#include "items/basetextbarcode.h"

#include <QImage>
#include <QString>
#include <QVariantMap>

struct BarcodeItemParams;

class BarcodeItem : public BaseTextBarcode
{
    Q_OBJECT
    Q_PROPERTY(int textposition READ textposition WRITE setTextposition NOTIFY textpositionChanged)
    Q_PROPERTY(int barcodetype READ barcodetype WRITE setBarcodetype NOTIFY barcodetypeChanged)

public:
    // Where the human-readable text goes; any other value draws nothing.
    enum TextPosition : int { Below = 0, Above = 1, NoText = 2 };

    explicit BarcodeItem(QGraphicsItem *parent = nullptr);

    void applyItemParams(const BarcodeItemParams &params);

    int textposition() const { return m_textposition; }
    int barcodetype() const { return m_barcodetype; }

    // What the last refresh produced: the content it encoded (before
    // zero-filling), zint's human-readable text and the picture.
    QString encodedText() const { return m_encodedText; }
    QString humanReadableText() const { return m_humanReadableText; }
    QImage picture() const { return m_picture; }

    // Symbologies the barcode page draws, and its name for them ("" for others).
    static bool drawnByPage(int symbology);
    static QString pageFormat(int symbology);
    // The digit count a content is zero-filled to before encoding and before
    // measuring the minimum size; 0 for symbologies taken as they are.
    static int encodingFillWidth(int symbology);
    static int minimumFillWidth(int symbology);
    // Pads with 0 on the left to the width, then keeps the first width
    // characters; a width of 0 leaves the text alone.
    static QString zeroFilled(const QString &text, int width);

    void refreshContent() override;
    void prepareText(const QStringList &text) const override;
    void paintContent(QPainter *painter) override;
    QList<const char *> attributeNames() override;
    QSizeF minimumSize() override;
    bool widthFollowsText() override;

public slots:
    void setTextposition(int textposition);
    void setBarcodetype(int barcodetype);
    // The page's drawing of the text with the options last handed to the
    // page; null when the page gave no picture.
    QImage createBarcode(const QString &text);

signals:
    void textpositionChanged(int textposition);
    void barcodetypeChanged(int barcodetype);

private:
    QFont elementFont() const;
    // fontsize at the zoom of the element's own paper.
    double zoomedFontSize() const;
    void refreshFromPage(const QString &filled);
    // False when zint rejected the content.
    bool refreshFromZint(const QString &filled);

    int m_textposition = Below;
    int m_barcodetype = 20;
    QString m_encodedText;
    QString m_humanReadableText;
    QImage m_picture;
    // The options and text the page last drew m_picture from.
    QVariantMap m_pageOptions;
    QString m_pageText;
    QList<const char *> m_attributeNames;
    // Set while a refresh runs on the symbology's sample text after the
    // user's text was rejected, so a rejected sample cannot loop.
    bool m_fallingBack = false;
    // Set while applyItemParams sets the record's fields one by one.
    bool m_applyingRecord = false;
};
