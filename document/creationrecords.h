#pragma once
// Plain value records that carry everything needed to build one element (or
// the paper) before it exists. Readers, factories and paste fill them; the
// element's applyItemParams turns them into property values. Geometry of the
// element records is in scene pixels at the zoom current when they are filled;
// PaperParams keeps millimetres.
//
// The member order is part of the contract (every record starts with the same
// head), so keep new fields at the place their type's list gives them.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "items/constants.h"

struct PaperParams
{
    double w = 40.0;
    double h = 30.0;
    int colcount = 1;
    int colspacing = 2;
    int horoffset = 0;
    int veroffset = 0;
    bool moreselect = false;
    int shapeindex = 1; // PaperShape: round rectangle
    int rotate = 0;
    double zoomfactor = 1.0;
};

struct LineItemParams
{
    int itemtype = 1;
    double l = 0;
    double t = 0;
    double w = 0;
    double h = 0;
    bool focusitem = false;
    bool lock = false;
    int rotateposition = 0;
    int zvalue = 0;
    int linetype = 0;
    double linewidth = 0.2; // millimetres
    int rotate = 0;
};

struct RectItemParams
{
    int itemtype = 2;
    double l = 0;
    double t = 0;
    double w = 0;
    double h = 0;
    bool focusitem = false;
    bool lock = false;
    int rotateposition = 0;
    int zvalue = 0;
    int linetype = 0;
    double linewidth = 0.2;
    int rotate = 0;
    int pattern = 0;
    double radius = 0;
};

struct EllipseItemParams
{
    int itemtype = 3;
    double l = 0;
    double t = 0;
    double w = 0;
    double h = 0;
    bool focusitem = false;
    bool lock = false;
    int rotateposition = 0;
    int zvalue = 0;
    int linetype = 0;
    double linewidth = 0.2;
    int rotate = 0;
    int pattern = 0;
};

struct TriangleItemParams
{
    int itemtype = 4;
    double l = 0;
    double t = 0;
    double w = 0;
    double h = 0;
    bool focusitem = false;
    bool lock = false;
    int rotateposition = 0;
    int zvalue = 0;
    int linetype = 0;
    double linewidth = 0.2;
    int rotate = 0;
    int pattern = 0;
};

struct TextItemParams
{
    int itemtype = 5;
    double l = 0;
    double t = 0;
    double w = 0;
    double h = 0;
    bool focusitem = false;
    bool lock = false;
    int rotateposition = 0;
    bool hormirror = false;
    int zvalue = 0;
    int rotate = 0;
    // A new text starts with one empty entry, never with an empty list.
    QStringList text = QStringList(QString());
    QString fontfamily = QStringLiteral("微软雅黑");
    double fontsize = 9.0; // points
    bool fontbold = false;
    bool fontitalic = false;
    bool fontunderline = false;
    bool fontstrikeout = false;
    double fontletterspacing = 0.0;
    double linespacing = 1.0;
    bool blackground = false;
    int datasource = 0; // DataSourceKind
    QString currentdata;
    int alignment = 0;
    bool ellipse = false;
    double startposition = 0.0;
    double textlength = 0.0;
    // serial number
    int addorsub = 0;
    int repeat = 1;
    int interval = 1;
    int keyinput = 0;
    QString promptname;
    bool memory = false;
    // date and time
    int dateformat = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int timeformat = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

struct ImageItemParams
{
    int itemtype = 6;
    double l = 0;
    double t = 0;
    double w = 0;
    double h = 0;
    bool focusitem = false;
    bool lock = false;
    int rotateposition = 0;
    int zvalue = 0;
    int rotate = 0;
    // Read at construction, not at start-up, so a default picture chosen in
    // "config.ini" reaches every record made after the settings were read.
    QString image = g_defaultImagePath;
    bool embeddocument = false;
    QByteArray base64; // the picture's base64 text, not decoded
    int datasource = 0;
    QString currentdata;
};

struct BarcodeItemParams
{
    int itemtype = 7;
    double l = 0;
    double t = 0;
    double w = 0;
    double h = 0;
    bool focusitem = false;
    bool lock = false;
    int rotateposition = 0;
    int zvalue = 0;
    int rotate = 0;
    QStringList text = QStringList(QStringLiteral("12345678"));
    QString fontfamily = QStringLiteral("微软雅黑");
    double fontsize = 6.0; // points
    bool fontbold = false;
    bool fontitalic = false;
    bool fontunderline = false;
    bool fontstrikeout = false;
    int datasource = 0;
    QString currentdata;
    int barcodetype = 20; // symbology id: Code 128
    int textposition = 0; // TextPosition
    int alignment = 1;
    bool ucc = false;
    int characterset = 0;
    QString maskcontent;
    QString maskcharacter;
    bool addbarcode = false;
    bool hidelanding = false;
    int addtype = 0;
    // serial number
    int addorsub = 0;
    int repeat = 1;
    int interval = 1;
    int keyinput = 0;
    QString promptname;
    bool memory = false;
    // date and time
    int dateformat = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int timeformat = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

struct QRCodeItemParams
{
    int itemtype = 8;
    double l = 0;
    double t = 0;
    double w = 0;
    double h = 0;
    bool focusitem = false;
    bool lock = false;
    int rotateposition = 0;
    int zvalue = 0;
    int rotate = 0;
    QStringList text = QStringList(QStringLiteral("12345678"));
    int datasource = 0;
    QString currentdata;
    int barcodetype = 58; // becomes the element's qrcodetype: QR Code
    bool ucc = false;
    int characterset = 0;
    QString maskcontent;
    QString maskcharacter;
    bool addbarcode = false;
    bool hidelanding = false;
    int addtype = 0;
    // serial number
    int addorsub = 0;
    int repeat = 1;
    int interval = 1;
    int keyinput = 0;
    QString promptname;
    bool memory = false;
    // date and time
    int dateformat = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int timeformat = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

struct RichTextItemParams
{
    int itemtype = 9;
    double l = 0;
    double t = 0;
    double w = 0;
    double h = 0;
    bool focusitem = false;
    bool lock = false;
    int rotateposition = 0;
    int zvalue = 0;
    int rotate = 0;
    QString richtext;
};

struct FontIconItemParams
{
    int itemtype = 10;
    double l = 0;
    double t = 0;
    double w = 0;
    double h = 0;
    bool focusitem = false;
    bool lock = false;
    int rotateposition = 0;
    int zvalue = 0;
    int rotate = 0;
    QByteArray fonticon; // the picture as base64 text
};
