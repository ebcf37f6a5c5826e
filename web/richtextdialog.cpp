/*
 * Edits one element's HTML in the bridge's single web view, which the dialog borrows while it
 * lives and gives up in its destructor. Text goes in through writeEditorHtml and comes back
 * through readEditorHtml, with m_savedHtml as the baseline. Confirm stores and reports without
 * comparing, while a close event compares first and may ask. Both update the baseline before
 * emitting, so savedHtml() already agrees with the signal's argument.
 */
#include "web/richtextdialog.h"

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "items/constants.h"
#include "shell/messagewidget.h"
#include "web/loadrichtextjs.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebView>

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
    // Matches on_buttonBox_accepted to the child named "buttonBox", so the name must be set before
    // this call. Renaming either one silently stops richTextChanged on Confirm.
    QMetaObject::connectSlotsByName(this);

    buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Confirm"));
    buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    // The newest dialog takes the one editor view from wherever it was.
    LoadRichTextJS *bridge = LoadRichTextJS::instance();
    // verticalLayout already sits inside the dialog's own layout, so inserting the view also makes
    // this dialog its parent, which releaseEditorView() tests.
    verticalLayout->insertWidget(0, bridge->webView);
    bridge->webView->show();

    double zoom = 1.0;
    if (g_currentScene && g_currentScene->paperItem())
        zoom = g_currentScene->paperItem()->property("zoomfactor").toDouble();
    bridge->setEditorRatio(zoom);
    bridge->writeEditorHtml(m_savedHtml);
    // Typing goes to the editor at once, not to the buttons.
    bridge->webView->setFocus();
}

RichTextDialog::~RichTextDialog()
{
    releaseEditorView();
}

void RichTextDialog::releaseEditorView()
{
    QWebView *view = LoadRichTextJS::instance()->webView;
    // A newer dialog may have taken the view since; it must then stay where it is.
    if (!view || view->parentWidget() != this)
        return;
    verticalLayout->removeWidget(view);
    view->hide();
    // A view that was still a child would be deleted together with the dialog.
    view->setParent(nullptr);
}

QString RichTextDialog::editorHtml() const
{
    const QVariant html = LoadRichTextJS::instance()->readEditorHtml();
    return html.isValid() ? html.toString() : m_savedHtml;
}

void RichTextDialog::on_buttonBox_accepted()
{
    m_savedHtml = editorHtml();
    emit richTextChanged(m_savedHtml);
}

void RichTextDialog::closeEvent(QCloseEvent *event)
{
    const QString html = editorHtml();
    if (html == m_savedHtml) {
        event->accept();
        return;
    }
    const int answer = MessageWidget::instance()->showMessage(
        tr("The document has been modified. Do you want to save the changes?"), 8);
    // Answer 3 keeps the dialog open, 1 saves and closes, and any other closes without saving.
    if (answer == 3) {
        event->ignore();
        return;
    }
    if (answer == 1) {
        m_savedHtml = html;
        emit richTextChanged(m_savedHtml);
    }
    event->accept();
}
