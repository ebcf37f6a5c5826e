/*
 * Builds a two-pane dialog and turns the selected name into a symbology id. Each selection change
 * in the name list stores the name through setPictureItems(); Confirm runs closeDlg(), which looks
 * the id up, emits it and accepts, while Cancel just closes.
 */
#include "items/dlgmoretype.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "items/barcodetypemanager.h"

DlgMoreType::DlgMoreType(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("More"));
    resize(600, 400);

    auto *mainLayout = new QVBoxLayout(this);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mainLayout->addWidget(splitter);

    auto *kindList = new QListWidget(splitter);
    kindList->setObjectName(QStringLiteral("kindList"));
    kindList->addItem(tr("BarCode"));
    kindList->setCurrentRow(0);

    auto *nameSplitter = new QSplitter(Qt::Vertical, splitter);
    auto *nameList = new QListWidget(nameSplitter);
    nameList->setObjectName(QStringLiteral("nameList"));
    // Connected before filling, so making the first entry current already
    // records it as the choice.
    connect(nameList, &QListWidget::currentTextChanged, this, &DlgMoreType::setPictureItems);
    m_names = BarcodeTypeManager::instance()->oneDimensionalNames();
    for (const QString &name : qAsConst(m_names)) {
        // Constructing the item with the list as its parent also appends it, so no addItem() call
        // is needed; deleting it through m_items as well would free it twice.
        auto *item = new QListWidgetItem(name, nameList);
        m_items.append(item);
    }
    nameList->setCurrentRow(0);

    // Both are already children of the splitter; adding them again settles the order that the
    // stretch indices 0 and 1 below rely on.
    splitter->addWidget(kindList);
    splitter->addWidget(nameSplitter);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 4);

    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->addStretch();
    auto *confirmButton = new QPushButton(tr("Confirm"), this);
    confirmButton->setObjectName(QStringLiteral("confirmButton"));
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttonLayout->addWidget(confirmButton);
    buttonLayout->addWidget(cancelButton);
    mainLayout->addLayout(buttonLayout);

    connect(confirmButton, &QPushButton::clicked, this, &DlgMoreType::closeDlg);
    connect(cancelButton, &QPushButton::clicked, this, &DlgMoreType::close);
}

void DlgMoreType::setPictureItems(const QString &name)
{
    m_currentName = name;
}

void DlgMoreType::closeDlg()
{
    m_code = BarcodeTypeManager::instance()->typeId(m_currentName);
    // Emitted before accept(), so directly connected receivers run while the dialog is still open.
    emit currentCode(m_code);
    accept();
}
