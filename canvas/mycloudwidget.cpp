// The announcement page of the coming cloud service.

#include "canvas/mycloudwidget.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

// Stacks a picture above a grey line of text in a plain column and has no behaviour beyond that.
MyCloudWidget::MyCloudWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MyCloudWidget"));
    resize(570, 388);
    auto *column = new QVBoxLayout(this);
    // The 50 pixels at the top push both labels down.
    column->setContentsMargins(0, 50, 0, 0);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("pictureLabel"));
    picture->setPixmap(QPixmap(QStringLiteral(":/pcicon/startPage/myCloud.png")));
    // Bottom alignment here and top alignment on the text draw the two together where their cells
    // meet, however tall the page becomes.
    picture->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    column->addWidget(picture);

    auto *text = new QLabel(tr("Stay tuned, not yet open"), this);
    text->setObjectName(QStringLiteral("textLabel"));
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPointSize(18);
    text->setFont(font);
    text->setStyleSheet(QStringLiteral("color: rgb(155, 155, 155);"));
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(text);
}
