#include "web/richtextdialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

RichTextDialog::RichTextDialog(const QString &html, QWidget *parent)
    : QDialog(parent), m_savedHtml(html)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RichTextDialog"));
    resize(1140, 634);

    verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    buttonBox = new QDialogButtonBox(this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);
    verticalLayout_2->addLayout(verticalLayout);

    setWindowTitle(tr("Rich Text Editor"));
    // accept() comes first, so the dialog has closed with Accepted before the
    // confirmed HTML is reported.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);

    buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Confirm"));
    buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}

QString RichTextDialog::editorHtml() const
{
    return m_savedHtml;
}

void RichTextDialog::on_buttonBox_accepted()
{
    m_savedHtml = editorHtml();
    emit richTextChanged(m_savedHtml);
}
