#pragma once
// One pass of a label document through the program as a user would take it:
// opened from bytes, drawn, written, read back and drawn again. The fuzz
// target and the test that replays its corpus share it.

#include <QByteArray>

class MainWidget;

struct LabelRoundTrip
{
    bool opened = false;      // the bytes made a document tab
    QByteArray written;       // the document written from that tab
    bool reopened = false;    // the written document made a tab again
    QByteArray rewritten;     // and was written again from there
};

// Needs g_mainWidget; leaves no tab open behind it.
LabelRoundTrip roundTripLabel(MainWidget *window, const QByteArray &bytes);
