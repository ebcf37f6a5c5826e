/*
 * Edits a position and size through four line edits that share one record, m_record. setValue()
 * fills the fields and their validators from an incoming record. A text change in a field goes
 * through that field's slot to send(), which writes the number into the record, marks which field
 * changed and emits the whole record.
 */
#include "properties/editors/locationsize.h"

#include "canvas/graphicsscene.h"
#include "properties/editors/editorsupport.h"
#include "properties/editors/lxbaselineedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegExpValidator>
#include <QVBoxLayout>

namespace {
LXBaseLineEdit *addColumn(QHBoxLayout *row, const QString &caption, QWidget *parent)
{
    auto *column = new QVBoxLayout;
    auto *edit = new LXBaseLineEdit(parent);
    auto *label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignHCenter);
    column->addWidget(edit);
    column->addWidget(label);
    row->addLayout(column);
    return edit;
}
}

LocationSize::LocationSize(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(9, 0, 9, 15);
    m_x = addColumn(layout, tr("X"), this);
    m_y = addColumn(layout, tr("Y"), this);
    layout->addSpacing(10);
    m_w = addColumn(layout, tr("Width"), this);
    m_h = addColumn(layout, tr("Height"), this);

    connect(m_x, SIGNAL(textChanged(QString)), this, SLOT(valueChangedSlotX(QString)));
    connect(m_y, SIGNAL(textChanged(QString)), this, SLOT(valueChangedSlotY(QString)));
    connect(m_w, SIGNAL(textChanged(QString)), this, SLOT(valueChangedSlotW(QString)));
    connect(m_h, SIGNAL(textChanged(QString)), this, SLOT(valueChangedSlotH(QString)));
}

void LocationSize::setValue(const QVariant &value)
{
    m_record = value.value<LocationSizeStruct>();
    // textChanged also fires for text set by code, so filling a field can run send(), which writes
    // to m_record. The fields are therefore filled from this copy, and the record is restored from
    // it afterwards.
    const LocationSizeStruct shown = m_record;
    m_positionValidator = EditorSupport::validator(m_positionValidator, shown.positionPattern, this);
    m_sizeValidator = EditorSupport::validator(m_sizeValidator, shown.sizePattern, this);
    // A field that already shows its value (also "12." or an emptied one
    // while the user types) is left alone.
    EditorSupport::showText(m_x, toTruncatedString(shown.l, 2));
    EditorSupport::showText(m_y, toTruncatedString(shown.t, 2));
    EditorSupport::showText(m_w, toTruncatedString(shown.w, 2));
    EditorSupport::showText(m_h, toTruncatedString(shown.h, 2));
    m_record = shown;
    m_x->setValidator(m_positionValidator);
    m_y->setValidator(m_positionValidator);
    m_w->setValidator(m_sizeValidator);
    m_h->setValidator(m_sizeValidator);
    setStyleSheet(QStringLiteral("background-color:#fcfcfc"));
}

void LocationSize::send(double LocationSizeStruct::*field, int changed, const QString &text)
{
    m_record.*field = text.toDouble();
    m_record.changed = changed;
    emit valueChanged(QVariant::fromValue(m_record));
}

void LocationSize::valueChangedSlotX(const QString &text) { send(&LocationSizeStruct::l, 0, text); }
void LocationSize::valueChangedSlotY(const QString &text) { send(&LocationSizeStruct::t, 1, text); }
void LocationSize::valueChangedSlotW(const QString &text) { send(&LocationSizeStruct::w, 2, text); }
void LocationSize::valueChangedSlotH(const QString &text) { send(&LocationSizeStruct::h, 3, text); }
