#pragma once
// The right-hand panel that edits the current selection: one editor row per
// panel row under collapsible groups. Every edit goes to the selected elements
// as typed value signals and becomes one undo step; a row is re-read from the
// elements when something else changed them.

#include <QGraphicsItem>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "properties/itemmanager.h"

class QtProperty;
class QtButtonPropertyBrowser;
class RecordPropertyManager;
class RtSliderProperMananger;
class RcWidgetPropertyManager;
class LocationSizeProperMananger;
class LXTypeButtonProperMananger;
class LXAligmentProperMananger;
class LXPromptNameProperMananger;
class LXComboboxProperMananger;
class LXDoubleSpinBoxProperMananger;
class LXLineEditProperMananger;
class LXCheckBoxProperMananger;
class ContentWidgetProperMananger;
class ImageContenFactoryManager;
class RichTextContentFactoryManager;

class ItemProWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ItemProWidget(QWidget *parent = nullptr);
    ~ItemProWidget() override;

    // Never narrower than the browser it scrolls, so the panel area keeps
    // one width whether this panel or the empty-selection panel is shown.
    QSize minimumSizeHint() const override;

    // Builds the rows, once per panel, right after construction.
    void setRows(const PanelRows &rows);
    // Re-reads one row from the first of the elements; the editors show it,
    // the elements hear nothing of it.
    void refreshProperty(const QString &key, const QList<QGraphicsItem *> &elements);
    // Whether a change the managers report is an edit for the elements.
    void connectManagers(bool connect);
    // The row's value on each selected element of the current scene, in the
    // shape the property undo command restores.
    QList<QVariant> currentValues(QtProperty *property) const;

    // The property of a row key, or null when the panel has no such row.
    QtProperty *rowProperty(const QString &key) const { return m_rowProperties.value(key); }
    QtButtonPropertyBrowser *browser() const { return m_browser; }

signals:
    // The key is an element property name, valid only while the signal is emitted.
    void boolValueChanged(const char *key, bool value);
    void intValueChanged(const char *key, int value);
    void doubleValueChanged(const char *key, double value);
    void stringValueChanged(const char *key, QString value);
    void stringListValueChanged(const char *key, QStringList value);

public slots:
    void variantPropertyValueChangedSlot(QtProperty *property, QVariant value);

private:
    QList<RecordPropertyManager *> managers() const;
    RecordPropertyManager *managerForKey(const QString &key) const;
    // The record a row starts from, every field filled.
    QVariant buildRecord(const QString &key, const QVariant &value, const PanelRows &earlier) const;
    // The row's record with its value fields read from the element.
    QVariant refreshedRecord(const QString &key, QObject *element) const;
    // What one element holds for a row, as the undo command restores it.
    QVariant snapshotValue(const QString &key, QObject *element) const;
    // Sends an edit of a row to the elements as the typed signals.
    void emitEdit(RecordPropertyManager *manager, const QString &key, const QVariant &value);

    RtSliderProperMananger *m_rtSliderManager;
    RcWidgetPropertyManager *m_rotationCenterManager;
    LocationSizeProperMananger *m_locationSizeManager;
    LXTypeButtonProperMananger *m_typeButtonManager;
    LXAligmentProperMananger *m_alignmentManager;
    LXPromptNameProperMananger *m_promptNameManager;
    LXComboboxProperMananger *m_comboBoxManager;
    LXDoubleSpinBoxProperMananger *m_doubleSpinBoxManager;
    LXLineEditProperMananger *m_lineEditManager;
    LXCheckBoxProperMananger *m_checkBoxManager;
    ContentWidgetProperMananger *m_contentManager;
    ImageContenFactoryManager *m_imageManager;
    RichTextContentFactoryManager *m_richTextManager;

    QtButtonPropertyBrowser *m_browser;
    QMap<QtProperty *, QString> m_propertyKeys;
    QMap<QString, QtProperty *> m_rowProperties;
    // The record last built or refreshed per row key.
    QMap<QString, QVariant> m_rowRecords;
};
