#include "items/qrcodeitem.h"

#include <QPainter>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/elementsupport.h"
#include "items/zintencoder.h"
#include "printing/datamanager.h"
#include "properties/itemmanager.h"

QRCodeItem::QRCodeItem(QGraphicsItem *parent)
    : BaseTextBarcode(parent)
{
}

void QRCodeItem::setQrcodetype(int qrcodetype)
{
    if (m_qrcodetype == qrcodetype)
        return;
    m_qrcodetype = qrcodetype;
    emit qrcodetypeChanged(qrcodetype);
    refreshContent();
}

void QRCodeItem::qrcodetypeChangedSlot(int type)
{
    setH(type == Pdf417 ? w() / 5 : w());
}

void QRCodeItem::refreshContent()
{
    // Encoding after each field of a record would only be thrown away.
    if (m_applyingRecord)
        return;
    const QString content = text().join(QString()).remove(QLatin1Char('\n'));
    // zint refuses empty input; a failed encoding replaces the old code with
    // none, so the element never shows a code of a text it no longer holds.
    m_picture = content.isEmpty() ? QImage()
                                  : ZintEncoder::encode(m_qrcodetype, content, true).picture;
    update();
}

void QRCodeItem::paintContent(QPainter *painter)
{
    if (m_picture.isNull())
        return;
    painter->save();
    // Modules scaled with smoothing would turn grey at their edges.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(itemRect(), m_picture);
    painter->restore();
}

QList<const char *> QRCodeItem::attributeNames()
{
    return m_attributeNames;
}

QSizeF QRCodeItem::minimumSize()
{
    const PaperItem *paperItem = paper();
    if (!paperItem)
        return QSizeF(0, 0);
    const double paperWidth = paperItem->boundingRect().width();
    return QSizeF(paperWidth / 20, m_qrcodetype == Pdf417 ? paperWidth / 100 : paperWidth / 20);
}

void QRCodeItem::applyItemParams(const QRCodeItemParams &params)
{
    if (g_dataManager)
        g_dataManager->setItemDatabase(this);

    m_applyingRecord = true;
    applyRecordHead(this, params);
    setText(params.text);
    setCurrentdata(params.currentdata);
    setDatasource(params.datasource);
    setQrcodetype(params.barcodetype);
    setUcc(params.ucc);
    setCharacterset(params.characterset);
    setMaskcontent(params.maskcontent);
    setMaskcharacter(params.maskcharacter);
    setAddbarcode(params.addbarcode);
    setHidelanding(params.hidelanding);
    setAddtype(params.addtype);
    setAddorsub(params.addorsub);
    setRepeat(params.repeat);
    setInterval(params.interval);
    setKeyinput(params.keyinput);
    setPromptname(params.promptname);
    setMemory(params.memory);
    setDateformat(params.dateformat);
    setYear(params.year);
    setMonth(params.month);
    setDay(params.day);
    setTimeformat(params.timeformat);
    setHour(params.hour);
    setMinute(params.minute);
    setSecond(params.second);

    m_attributeNames = {
        "itemtype", "l", "t", "w", "h", "lock", "rotateposition", "zvalue", "rotate",
        "datasource", "currentdata", "qrcodetype", "ucc", "characterset", "maskcontent",
        "maskcharacter", "addbarcode", "hidelanding", "addtype", "addorsub", "repeat",
        "interval", "keyinput", "promptname", "memory", "dateformat", "year", "month", "day",
        "timeformat", "hour", "minute", "second", "text",
    };

    if (datasource() == Date || datasource() == Time) {
        QStringList shown = params.text;
        if (datasource() == Date)
            ItemManager::instance()->dateText(shown, dateformat(), year(), month(), day());
        else
            ItemManager::instance()->timeText(shown, timeformat(), hour(), minute(), second());
        setText(shown);
    }

    connectContentSlots();
    // Connected only now, so a record's stored height survives its type.
    connect(this, &QRCodeItem::qrcodetypeChanged, this, &QRCodeItem::qrcodetypeChangedSlot);
    m_applyingRecord = false;
    refreshContent();
}
