#pragma once
// The text and font layer shared by the text, barcode and 2-D code elements:
// the shown text list and the properties that shape its drawing.

#include "items/basedatetime.h"

#include <QFont>
#include <QStringList>

class BaseTextBarcode : public BaseDateTime
{
    Q_OBJECT
    Q_PROPERTY(QStringList text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString fontfamily READ fontfamily WRITE setFontfamily NOTIFY fontfamilyChanged)
    Q_PROPERTY(double fontsize READ fontsize WRITE setFontsize NOTIFY fontsizeChanged)
    Q_PROPERTY(bool fontbold READ fontbold WRITE setFontbold NOTIFY fontboldChanged)
    Q_PROPERTY(bool fontitalic READ fontitalic WRITE setFontitalic NOTIFY fontitalicChanged)
    Q_PROPERTY(bool fontunderline READ fontunderline WRITE setFontunderline NOTIFY fontunderlineChanged)
    Q_PROPERTY(bool fontstrikeout READ fontstrikeout WRITE setFontstrikeout NOTIFY fontstrikeoutChanged)
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(bool ucc READ ucc WRITE setUcc NOTIFY uccChanged)
    Q_PROPERTY(int characterset READ characterset WRITE setCharacterset NOTIFY charactersetChanged)
    Q_PROPERTY(QString maskcontent READ maskcontent WRITE setMaskcontent NOTIFY maskcontentChanged)
    Q_PROPERTY(QString maskcharacter READ maskcharacter WRITE setMaskcharacter NOTIFY maskcharacterChanged)
    Q_PROPERTY(bool addbarcode READ addbarcode WRITE setAddbarcode NOTIFY addbarcodeChanged)
    Q_PROPERTY(bool hidelanding READ hidelanding WRITE setHidelanding NOTIFY hidelandingChanged)
    Q_PROPERTY(int addtype READ addtype WRITE setAddtype NOTIFY addtypeChanged)

public:
    explicit BaseTextBarcode(QGraphicsItem *parent = nullptr);

    QStringList text() const { return m_text; }
    QString fontfamily() const { return m_fontfamily; }
    double fontsize() const { return m_fontsize; }
    bool fontbold() const { return m_fontbold; }
    bool fontitalic() const { return m_fontitalic; }
    bool fontunderline() const { return m_fontunderline; }
    bool fontstrikeout() const { return m_fontstrikeout; }
    int alignment() const { return m_alignment; }
    bool ucc() const { return m_ucc; }
    int characterset() const { return m_characterset; }
    QString maskcontent() const { return m_maskcontent; }
    QString maskcharacter() const { return m_maskcharacter; }
    bool addbarcode() const { return m_addbarcode; }
    bool hidelanding() const { return m_hidelanding; }
    int addtype() const { return m_addtype; }
    // The stretch a text element takes back when its empty text is replaced
    // (see setText); a copy of the element takes it over with this.
    double blankStretch() const { return m_blankStretch; }
    void setBlankStretch(double stretch) { m_blankStretch = stretch; }

    // Starts, where it can run ahead, the work a later setText(text) will
    // need; a run of labels names its next records' texts this way.
    virtual void prepareText(const QStringList &text) const;

public slots:
    // Stores, emits, refreshes the drawing; a text element then scales its
    // width with the text's width, a barcode grows to its minimum width.
    void setText(const QStringList &text);
    void setFontfamily(const QString &fontfamily);
    // A text element keeps its aspect ratio at the new text height; a barcode
    // grows to its minimum size.
    void setFontsize(double fontsize);
    void setFontbold(bool fontbold);
    void setFontitalic(bool fontitalic);
    void setFontunderline(bool fontunderline);
    void setFontstrikeout(bool fontstrikeout);
    void setAlignment(int alignment);
    void setUcc(bool ucc);
    void setCharacterset(int characterset);
    void setMaskcontent(const QString &maskcontent);
    void setMaskcharacter(const QString &maskcharacter);
    void setAddbarcode(bool addbarcode);
    void setHidelanding(bool hidelanding);
    void setAddtype(int addtype);

    // Keeps a new text as the text of the current source.
    void textChangedSlot(const QStringList &text);

signals:
    void textChanged(const QStringList &text);
    void fontfamilyChanged(const QString &fontfamily);
    void fontsizeChanged(double fontsize);
    void fontboldChanged(bool fontbold);
    void fontitalicChanged(bool fontitalic);
    void fontunderlineChanged(bool fontunderline);
    void fontstrikeoutChanged(bool fontstrikeout);
    void alignmentChanged(int alignment);
    void uccChanged(bool ucc);
    void charactersetChanged(int characterset);
    void maskcontentChanged(const QString &maskcontent);
    void maskcharacterChanged(const QString &maskcharacter);
    void addbarcodeChanged(bool addbarcode);
    void hidelandingChanged(bool hidelanding);
    void addtypeChanged(int addtype);

protected:
    // The text as the one line that is encoded or drawn: its parts joined,
    // line breaks dropped.
    static QString oneLine(const QStringList &text);

    // The element's font family and style at the given size in points; a
    // size that is not positive keeps the family's default size.
    QFont styledFont(double points) const;

    QStringList shownText() const override;
    void showText(const QStringList &text) override;

    // Connects the element's own change signals to the content-layer slots
    // above; the element classes call it once their record has been applied.
    void connectContentSlots();

    // Applies the code options of a barcode or 2-D code creation record,
    // which both records name alike.
    template <class Record>
    void applyCodeOptions(const Record &record)
    {
        setUcc(record.ucc);
        setCharacterset(record.characterset);
        setMaskcontent(record.maskcontent);
        setMaskcharacter(record.maskcharacter);
        setAddbarcode(record.addbarcode);
        setHidelanding(record.hidelanding);
        setAddtype(record.addtype);
    }

private:
    // Barcodes the barcode page draws keep their own width.
    bool barcodeKeepsWidth() const;

    QStringList m_text = QStringList(QString());
    QString m_fontfamily = QStringLiteral("微软雅黑");
    double m_fontsize = 6.0;
    bool m_fontbold = false;
    bool m_fontitalic = false;
    bool m_fontunderline = false;
    bool m_fontstrikeout = false;
    int m_alignment = 0;
    bool m_ucc = false;
    int m_characterset = 0;
    QString m_maskcontent;
    QString m_maskcharacter;
    bool m_addbarcode = false;
    bool m_hidelanding = false;
    int m_addtype = 0;
    // A text element's stretch (its width over its text's width) from before
    // its text became empty; 0 when there is none to take back.
    double m_blankStretch = 0.0;
};
