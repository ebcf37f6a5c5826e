#pragma once
// The serial-number settings of a content element. The numbers themselves are
// computed by the panel's preview and by printing.

#include "items/basedatabase.h"

class BaseSeries : public BaseDatabase
{
    Q_OBJECT
    // Start text of a print run; only the print path reads and writes it.
    Q_PROPERTY(QString seriesdata READ seriesdata WRITE setSeriesdata NOTIFY seriesdataChanged)
    Q_PROPERTY(int addorsub READ addorsub WRITE setAddorsub NOTIFY addorsubChanged)
    Q_PROPERTY(int repeat READ repeat WRITE setRepeat NOTIFY repeatChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(int keyinput READ keyinput WRITE setKeyinput NOTIFY keyinputChanged)
    Q_PROPERTY(QString promptname READ promptname WRITE setPromptname NOTIFY promptnameChanged)
    Q_PROPERTY(bool memory READ memory WRITE setMemory NOTIFY memoryChanged)

public:
    explicit BaseSeries(QGraphicsItem *parent = nullptr);

    QString seriesdata() const { return m_seriesdata; }
    int addorsub() const { return m_addorsub; }
    int repeat() const { return m_repeat; }
    int interval() const { return m_interval; }
    int keyinput() const { return m_keyinput; }
    QString promptname() const { return m_promptname; }
    bool memory() const { return m_memory; }

public slots:
    void setSeriesdata(const QString &seriesdata);
    void setAddorsub(int addorsub);
    void setRepeat(int repeat);
    void setInterval(int interval);
    void setKeyinput(int keyinput);
    void setPromptname(const QString &promptname);
    void setMemory(bool memory);

    // The panel's serial preview follows these three settings.
    void addorsubChangedSlot(int addorsub);
    void repeatChangedSlot(int repeat);
    void intervalChangedSlot(int interval);

signals:
    void seriesdataChanged(const QString &seriesdata);
    void addorsubChanged(int addorsub);
    void repeatChanged(int repeat);
    void intervalChanged(int interval);
    void keyinputChanged(int keyinput);
    void promptnameChanged(const QString &promptname);
    void memoryChanged(bool memory);

private:
    QString m_seriesdata = QStringLiteral("123456789");
    int m_addorsub = 0;
    int m_repeat = 1;
    int m_interval = 1;
    int m_keyinput = 0;
    QString m_promptname;
    bool m_memory = false;
};
