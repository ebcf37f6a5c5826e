// The log-in strip's form.

#include "shell/loginwidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

LoginWidget::LoginWidget(QWidget *parent)
    : QWidget(parent)
    , m_form(new Form)
{
    setAttribute(Qt::WA_StyledBackground);
    resize(120, 154);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The minimum height of 0 lets a layout squeeze the strip below the 154 pixels set above; the
    // main window then fixes it at 120 by 75.
    setMinimumSize(120, 0);
    setStyleSheet(QStringLiteral("border-style:none;"));
    setWindowTitle(QStringLiteral("Form"));

    auto *outer = new QVBoxLayout(this);
    m_form->verticalLayout = outer;
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *back = new QWidget(this);
    m_form->backWidget = back;
    back->setObjectName(QStringLiteral("backWidget"));
    auto *backLayout = new QVBoxLayout(back);
    m_form->verticalLayout_2 = backLayout;
    backLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    backLayout->setSpacing(0);
    backLayout->setContentsMargins(0, 0, 0, 0);
    // Made without a parent: addLayout below hands the row to backLayout, which then owns it.
    auto *row = new QHBoxLayout();
    m_form->horizontalLayout_2 = row;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);

    auto *icon = new QPushButton(back);
    m_form->loginIcon = icon;
    icon->setObjectName(QStringLiteral("loginIcon"));
    icon->setFlat(true);
    icon->setEnabled(true);
    icon->setStyleSheet(QStringLiteral("border-style:none;\n"));
    icon->setIcon(QIcon(QStringLiteral(":/pcicon/other/login.png")));
    icon->setIconSize(QSize(52, 52));
    row->addWidget(icon);
    backLayout->addLayout(row);
    outer->addWidget(back);

    // Connects the button's clicked signal to on_loginIcon_clicked by object name, so it must run
    // after the button exists and is named; renaming only one of the two drops the connection.
    QMetaObject::connectSlotsByName(this);
}

LoginWidget::~LoginWidget()
{
    // Form only holds pointers; the widgets and layouts belong to their Qt parents and are deleted
    // with them.
    delete m_form;
}

void LoginWidget::on_loginIcon_clicked()
{
}
