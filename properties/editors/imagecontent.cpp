/*
 * Edits an image's path and its embed flag, both held in m_embed inside the record last received.
 * Typing or choosing a path goes through the line edit's textChanged, the embed button flips the
 * flag, and both end in send, which emits the whole record. setValue is the way back and refreshes
 * path and captions.
 */
#include "properties/editors/imagecontent.h"

#include "items/constants.h"
#include "properties/editors/lxbaselineedit.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ImageContent::ImageContent(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *pathRow = new QHBoxLayout;
    m_path = new LXBaseLineEdit(this);
    m_path->setFixedWidth(150);
    m_chooseButton = new QPushButton(title, this);
    m_chooseButton->setFixedSize(53, 27);
    pathRow->addWidget(m_path);
    pathRow->addWidget(m_chooseButton);
    pathRow->addStretch();
    auto *embedRow = new QHBoxLayout;
    m_embedButton = new QPushButton(tr("Embed into document"), this);
    // 120 pixels hold the Chinese caption; the English one needs a little more.
    m_embedButton->setFixedHeight(27);
    m_embedButton->setMinimumWidth(120);
    m_embedButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_embedButton->setFixedWidth(qMax(120, m_embedButton->fontMetrics().horizontalAdvance(m_embedButton->text()) + 16));
    embedRow->addWidget(m_embedButton);
    embedRow->addStretch();
    layout->addLayout(pathRow);
    layout->addLayout(embedRow);
    setStyleSheet(QStringLiteral("QPushButton{color:white;border-style:none; background-color:#398dee;}"
                                 "QPushButton:hover{background-color: #418be0;}"
                                 "QPushButton:pressed{background-color: #266ebf;}"));

    connect(m_chooseButton, SIGNAL(clicked()), this, SLOT(onBrowserBtnClicked()));
    connect(m_embedButton, SIGNAL(clicked()), this, SLOT(addBtnClicked()));
    connect(m_path, SIGNAL(textChanged(QString)), this, SLOT(valueChangedSlot(QString)));
}

void ImageContent::setValue(const QVariant &value)
{
    // Both copies must be in place before the path is set below: setText runs valueChangedSlot,
    // which would otherwise send the old record with the new path.
    m_record = value.value<ImageWidgetStruct>();
    m_embed = m_record.value.value<ImageEmbedStruct>();
    m_chooseButton->setText(m_record.name);
    // An equal path is not written again, so a value coming back while the user types leaves the
    // field alone.
    if (m_path->text() != m_embed.image)
        m_path->setText(m_embed.image);
    m_shownEmbed = m_embed.embeddocument;
    m_embedButton->setText(m_shownEmbed ? tr("Save to file") : tr("Embed into document"));
    // The width is fixed, so it must follow the caption: a text 100 pixels wide gives 120, one of
    // 130 gives 146.
    m_embedButton->setFixedWidth(qMax(120, m_embedButton->fontMetrics().horizontalAdvance(m_embedButton->text()) + 16));
}

void ImageContent::send()
{
    m_record.value = QVariant::fromValue(m_embed);
    emit valueChanged(QVariant::fromValue(m_record));
}

void ImageContent::valueChangedSlot(const QString &text)
{
    m_embed.image = text;
    send();
}

void ImageContent::addBtnClicked()
{
    // The caption follows when the value comes back from the elements.
    m_shownEmbed = !m_shownEmbed;
    m_embed.embeddocument = m_shownEmbed;
    send();
}

void ImageContent::onBrowserBtnClicked()
{
    const QString start = g_lastImagePath.isEmpty() ? g_openFilePath : g_lastImagePath;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open"), start, QStringLiteral("PNGFiles(*.bmp *.gif *.pcx *.tga *.jpg *.tif *.png *.wmf);"));
    // Cancelling leaves the path and the remembered start file as they were.
    if (path.isEmpty())
        return;
    // No send is needed here, as textChanged does it if the path differs.
    m_path->setText(path);
    g_lastImagePath = QFileInfo(path).absoluteFilePath();
}
