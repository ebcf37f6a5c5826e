#pragma once
// The 2-D code element: QR Code, PDF417, Data Matrix or Han Xin, encoded by
// zint and drawn stretched over the whole element, without human-readable
// text. Content the symbology cannot hold leaves the element without a code.

#include "items/basetextbarcode.h"

#include <QImage>

struct QRCodeItemParams;

class QRCodeItem : public BaseTextBarcode
{
    Q_OBJECT
    Q_PROPERTY(int qrcodetype READ qrcodetype WRITE setQrcodetype NOTIFY qrcodetypeChanged)

public:
    // zint's numbers for the four 2-D symbologies offered.
    enum Symbology : int { QrCode = 58, Pdf417 = 55, DataMatrix = 71, HanXin = 116 };

    explicit QRCodeItem(QGraphicsItem *parent = nullptr);

    void applyItemParams(const QRCodeItemParams &params);

    int qrcodetype() const { return m_qrcodetype; }
    // The picture of the last refresh; null when there was nothing to encode
    // or zint rejected the content.
    QImage picture() const { return m_picture; }

    void refreshContent() override;
    void prepareText(const QStringList &text) const override;
    void paintContent(QPainter *painter) override;
    QList<const char *> attributeNames() override;
    QSizeF minimumSize() override;

public slots:
    void setQrcodetype(int qrcodetype);
    // A change of symbology reshapes the element: PDF417 is a wide strip,
    // the others are square.
    void qrcodetypeChangedSlot(int type);

signals:
    void qrcodetypeChanged(int qrcodetype);

private:
    int m_qrcodetype = QrCode;
    QImage m_picture;
    QList<const char *> m_attributeNames;
    // Set while applyItemParams sets the record's fields one by one.
    bool m_applyingRecord = false;
};
