/*
 * Lays out two centred text rows at the top of a panel and gives the panel a picture through its
 * style, chosen by the clock. A one-second timer writes the current time as text, compares that
 * text with slot boundaries to pick a picture path, and passes the path on to be applied. The last
 * applied path is remembered, so most ticks end without touching the style.
 */
#include "properties/nullprowidget.h"

#include "items/constants.h"
#include "shell/helper.h"
#include "shell/imagehelper.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Picture numbers of the panel picture table.
enum EmptyStatePicture { Morning = 27, Afternoon = 28, Night = 29, LateAtNight = 30, Product = 31 };

// The two expanding spacers share the spare width equally, which keeps the label in the middle at
// any panel width.
QLabel *centredLabel(QWidget *parent, QBoxLayout *row, const char *name)
{
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    row->addWidget(label);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return label;
}

// The start belongs to the range and the end does not, so ranges that meet at a boundary never
// both match. Text order equals time order only with two-digit hours: "09:59" sorts before
// "10:00", but "9:59" would sort after it. A range whose start is later than its end matches
// nothing, so none can wrap past midnight.
bool within(const QString &now, int from, int to)
{
    return now >= TimeSlotTexts.at(from) && now < TimeSlotTexts.at(to);
}
}

NullProWidget::NullProWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("NullProWidget"));
    resize(310, 743);
    setWindowTitle(QStringLiteral("Form"));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 1, 0, 0);

    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("background"));
    layout->addWidget(background);

    auto *column = new QVBoxLayout(background);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *titleRow = new QHBoxLayout();
    titleRow->setObjectName(QStringLiteral("horizontalLayout"));
    // The row has no parent until the column takes ownership of it here.
    column->addLayout(titleRow);
    m_blueLabel = centredLabel(background, titleRow, "blueLabel");

    auto *hintRow = new QHBoxLayout();
    hintRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    hintRow->setSpacing(0);
    column->addLayout(hintRow);
    m_grayLabel = centredLabel(background, hintRow, "grayLabel");

    // Takes all the height left over, holding both text rows at the top; it can shrink below 695
    // when the panel is short.
    column->addItem(new QSpacerItem(20, 695, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_blueLabel->setText(tr("Unselected Project"));
    m_grayLabel->setText(tr("Select one or more items on the design surface"));

    // The first second shows the morning picture whatever the time; the
    // timer then keeps the picture in step with the clock.
    showPicture(ImageHelper::instance()->propertyIconPath(Morning));

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &NullProWidget::getCurrentSysTeamTime);
    m_timer->start(1000);
}

QString NullProWidget::pictureForTime(const QString &now)
{
    // The first matching range wins. A time in none of them gets Product from slot 1 onward, gaps
    // between ranges included, and LateAtNight before slot 1.
    int picture;
    if (within(now, 2, 3))
        picture = Morning;
    else if (within(now, 4, 5))
        picture = Afternoon;
    else if (within(now, 6, 7))
        picture = Night;
    else if (within(now, 8, 9))
        picture = LateAtNight;
    else if (now >= TimeSlotTexts.at(1))
        picture = Product;
    else
        picture = LateAtNight;
    return ImageHelper::instance()->propertyIconPath(picture);
}

void NullProWidget::getCurrentSysTeamTime()
{
    // Without an AM/PM marker the format gives 24-hour, zero-padded text, as the slot comparison
    // needs.
    showPicture(pictureForTime(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm"))));
}

void NullProWidget::showPicture(const QString &path)
{
    // A new style sheet re-polishes the whole panel; the clock ticks every
    // second, the picture changes a few times a day.
    if (path == m_picture)
        return;
    m_picture = path;
    Helper::instance()->setEmptyStateStyle(this, StyleColors::emptyPanelBackground, path);
}
