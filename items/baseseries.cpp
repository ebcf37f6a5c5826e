/*
 * Keeps the serial-number settings as notifying properties: a setter stores a differing value,
 * then emits its signal, and three of those signals loop back to slots here that refresh the
 * panel's preview.
 */
#include "items/baseseries.h"

namespace {
const QString kPreviewRow = QStringLiteral("preview");
}

BaseSeries::BaseSeries(QGraphicsItem *parent)
    : BaseDatabase(parent)
{
    // These string-based connections are matched by signature at run time, so a renamed slot still
    // compiles but leaves the preview stale.
    connect(this, SIGNAL(addorsubChanged(int)), this, SLOT(addorsubChangedSlot(int)));
    connect(this, SIGNAL(repeatChanged(int)), this, SLOT(repeatChangedSlot(int)));
    connect(this, SIGNAL(intervalChanged(int)), this, SLOT(intervalChangedSlot(int)));
}

void BaseSeries::setSeriesdata(const QString &seriesdata)
{
    if (m_seriesdata == seriesdata)
        return;
    m_seriesdata = seriesdata;
    emit seriesdataChanged(seriesdata);
}

void BaseSeries::setAddorsub(int addorsub)
{
    if (m_addorsub == addorsub)
        return;
    m_addorsub = addorsub;
    emit addorsubChanged(addorsub);
}

void BaseSeries::setRepeat(int repeat)
{
    // Setting 1 over the default 1 stops here, without a panel refresh.
    if (m_repeat == repeat)
        return;
    m_repeat = repeat;
    emit repeatChanged(repeat);
}

void BaseSeries::setInterval(int interval)
{
    if (m_interval == interval)
        return;
    // Stored before the emit, because the connected slot runs inside it and the panel must read
    // the new interval.
    m_interval = interval;
    emit intervalChanged(interval);
}

void BaseSeries::setKeyinput(int keyinput)
{
    if (m_keyinput == keyinput)
        return;
    m_keyinput = keyinput;
    emit keyinputChanged(keyinput);
}

void BaseSeries::setPromptname(const QString &promptname)
{
    if (m_promptname == promptname)
        return;
    m_promptname = promptname;
    emit promptnameChanged(promptname);
}

void BaseSeries::setMemory(bool memory)
{
    if (m_memory == memory)
        return;
    m_memory = memory;
    emit memoryChanged(memory);
}

void BaseSeries::addorsubChangedSlot(int)
{
    // The refresh addresses the selected elements, not specifically this one.
    refreshPanelRow(kPreviewRow);
}

void BaseSeries::repeatChangedSlot(int)
{
    refreshPanelRow(kPreviewRow);
}

void BaseSeries::intervalChangedSlot(int)
{
    refreshPanelRow(kPreviewRow);
}
