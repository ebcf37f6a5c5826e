// Search box of the template gallery.

#include "canvas/mysearchbar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

// Joins a line edit and a button into one rounded field and reports the typed text through a
// single signal. A click arrives by the automatic slot connection, Return or Enter through an
// event filter on the line edit, and both emit onSearchBarClickedSignal. The search itself is left
// to the receiver.
MySearchBar::MySearchBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MySearchBar"));
    resize(260, 30);
    setMinimumSize(260, 30);
    // As high as designed: the bubble row it sits in is taller.
    setMaximumHeight(30);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The selectors use the object names assigned below, so the names must change together with
    // this text. The background draws the rounded left end, and the button rounds only its right
    // corners.
    setStyleSheet(QStringLiteral(
        "#backgroundWidget{border-radius:14px;border:1px solid #3f95e5;background-color:#ffffff;}"
        "#lineEdit{border:none;border-top:1px solid #3f95e5;border-bottom:1px solid #3f95e5;"
        "background-color:#ffffff;min-width:0px;min-height:0px;padding-left:0px;}"
        "#pushButton{color:#ffffff;background-color:#3f95e5;border:none;border-top:1px solid #3f95e5;"
        "border-bottom:1px solid #3f95e5;border-right:1px solid #3f95e5;border-top-right-radius:14px;"
        "border-bottom-right-radius:14px;border-top-left-radius:0px;border-bottom-left-radius:0px;}"
        "#pushButton:hover{background-color:#5aa6ec;}"
        "#pushButton:pressed{background-color:#277cd3;}"));

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("backgroundWidget"));
    background->setMinimumSize(260, 30);
    background->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(background);

    auto *row = new QHBoxLayout(background);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Ten fixed pixels keep the square-cornered edit clear of the rounded left border.
    row->addItem(new QSpacerItem(10, 27, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_lineEdit = new QLineEdit(background);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    row->addWidget(m_lineEdit);
    m_button = new QPushButton(tr("Search"), background);
    m_button->setObjectName(QStringLiteral("pushButton"));
    m_button->setMinimumWidth(60);
    m_button->setFlat(true);
    // Keeps a surrounding dialog from treating this as its automatic default button on Return.
    m_button->setAutoDefault(false);
    m_button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    row->addWidget(m_button);

    // Needs the button to exist and be named already, since it connects on_pushButton_clicked() by
    // that name.
    QMetaObject::connectSlotsByName(this);
    m_lineEdit->installEventFilter(this);
}

// The text is sent as typed, untrimmed, and an empty field emits too.
void MySearchBar::on_pushButton_clicked()
{
    emit onSearchBarClickedSignal(m_lineEdit->text());
}

// Only key presses on the focused line edit are examined; other keys go on to the edit, so typing
// is unaffected.
bool MySearchBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lineEdit && event->type() == QEvent::KeyPress && m_lineEdit->hasFocus()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Consumed here, so the dialog's own Return handling never sees it.
            emit onSearchBarClickedSignal(m_lineEdit->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
