#pragma once
// The print renderer: copies the current label into the print scene, loads
// the label's data file into a table of its own, steps the preview through
// the records and prints, row by row, each label as a sharpened black-and-
// white picture, with copies and advancing serial numbers.

#include <QImage>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BaseItem;
class LabelDrawing;
class PrintTarget;
struct DataTable;

class PrintRender : public QObject
{
    Q_OBJECT

public:
    static PrintRender *instance();

    // Makes the target a print run goes to; by default the label printer's
    // queue of that name. Tests and benchmarks print into memory or PDF.
    using TargetFactory = std::function<std::unique_ptr<PrintTarget>(const QString &printer)>;
    void setTargetFactory(TargetFactory factory) { m_targetFactory = std::move(factory); }

    // Builds the print scene from a label document text.
    void xmlToPrintScene(const QString &xml);
    // Prepares the print elements for the preview and the serial steps.
    void refreshSeriesItems();
    // The serial text of label index (from 1) of a run of count labels.
    static QString buildSerialValues(int addorsub, int interval, int repeat, int count, const QString &start,
                                     int index);
    // The text read as a number and padded back to its width.
    static QString formatSerialNumber(const QString &text);

    // Reads the data file the copied label names (m_dataPath).
    void loadDataSource();
    void loadTextFile(const QString &path);
    void loadXlsxFile(const QString &path);

    // The print paper rendered at the given size in device pixels, stretched
    // to it; null when there is no print paper or no memory for the picture.
    QImage renderPrintPaper(const QSize &size);
    // The label's drawing at the given size as the scene's painter calls:
    // made on the GUI thread, played on any.
    LabelDrawing recordPrintPaper(const QSize &size);
    // A label's drawing played on white at the given size.
    static QImage paintLabel(const LabelDrawing &drawing, const QSize &size);
    // A label's drawing painted and sharpened; null when there is no memory.
    static QImage paintForPrint(const LabelDrawing &drawing, const QSize &size);
    // The print form of a label picture: sharpened grey levels, everything
    // darker than 180 black, 8 bits a channel (RGB32, opaque).
    static QImage sharpenForPrint(const QImage &picture);

    QString dataPath() const { return m_dataPath; }
    QMap<QString, QStringList> tableData() const { return m_tableData; }
    QStringList columnNames() const { return m_columnNames; }
    int currentIndex() const { return m_currentIndex; }
    int recordCount() const { return m_recordCount; }
    int renderNumber() const { return m_renderNumber; }
    int copyNumber() const { return m_copyNumber; }

signals:
    void rectifyNumber(int number);
    // A print run ended: the labels that went to the printer, copies not counted.
    void memoryRecord(int printed);
    void leftRecord(bool on);
    void rightRecord(bool on);
    void buttonAsh(int on);
    void currentIndexSignal(int index);
    void onlyFixeddata(int variable);
    // A print run could not start or stopped half way, in words for the user.
    void printFailed(const QString &message);

public slots:
    void init();
    void viewPreviousrecord();
    void viewNextrecord();
    void viewFirstrecord();
    void viewLastrecord();
    void renderPrint();
    void setRenderNumber(int n) { m_renderNumber = n; }
    void setCopyNumber(int n) { m_copyNumber = n; }
    void setCurrentIndex(int n);
    void printProperty();

private:
    PrintRender() = default;
    Q_DISABLE_COPY(PrintRender)

    enum class Step { First, Last, Next, Previous, Typed };
    // Walks the print elements for one record step; false when a column
    // element ran out of values and the step ended there.
    bool walkRecordStep(Step step);
    // Puts the record m_currentIndex into one element; false when its
    // column has no such record (the step ends).
    bool applyRecord(BaseItem *element);
    void takeTable(const DataTable &table);
    // Hands the table and its column names to the content elements.
    void giveTableToElements();
    QList<BaseItem *> printElements() const;
    std::unique_ptr<PrintTarget> makeTarget(const QString &printer) const;

    QString m_dataPath;
    QMap<int, QStringList> m_columnValues;
    QMap<QString, QStringList> m_tableData;
    QStringList m_columnNames;
    int m_currentIndex = 0;
    int m_recordCount = 0;
    int m_renderNumber = 1;
    int m_copyNumber = 1;
    TargetFactory m_targetFactory;
};
