#pragma once
// The model behind the property panel: the labels, choices and icons of the
// panel rows, the rules that turn a selection into the list of rows, the
// current panel, and the texts of date and time elements. One instance,
// created on first use and never destroyed.

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

class QGraphicsItem;
class ItemProWidget;

// One panel row: the row key and its current value.
using PanelRow = QPair<QString, QVariant>;
using PanelRows = QList<PanelRow>;

class ItemManager : public QObject
{
    Q_OBJECT

public:
    static ItemManager *instance();

    // The panel that shows the current selection. Whoever changes an element
    // outside the panel asks it to re-read a row. Never null: when a panel
    // goes with the window that showed it, an empty one takes its place.
    ItemProWidget *currentPanel = nullptr;

    // The display label of a row key; empty for a key without one.
    QString propertyLabel(const QString &key) const;
    // The choices of a choice row and their icon paths (parallel; an empty
    // path means no icon); empty lists for any other key.
    QStringList propertyChoices(const QString &key) const;
    QStringList propertyIcons(const QString &key) const;

    QString fontFamilyAt(int index) const;
    int fontFamilyIndex(const QString &family) const;

    // The format strings offered for `dateformat` and `timeformat`. An index
    // outside the table (a label file may hold any number) gets a format
    // every element can show, so the element never goes blank.
    QString dateFormatAt(int index) const;
    QString timeFormatAt(int index) const;

    // Replace the one entry of a date or time element's text list by the
    // current date or time plus the offsets; any other list stays as it is.
    void dateText(QStringList &text, int formatIndex, int years, int months, int days) const;
    void timeText(QStringList &text, int formatIndex, int hours, int minutes, int seconds) const;

    // The same texts from a given moment instead of the clock.
    QString offsetDateText(const QDate &base, int formatIndex, int years, int months, int days) const;
    QString offsetTimeText(const QTime &base, int formatIndex, int hours, int minutes, int seconds) const;

    static const QStringList &dateFormats();
    static const QStringList &timeFormats();

    // The row rules, in three steps: the classes every element shares (most
    // derived first), the row keys those classes give this selection, and
    // the rows with the selection's common values.
    QStringList commonClassNames(const QList<QGraphicsItem *> &elements) const;
    QStringList propertyKeysForClasses(const QStringList &classNames,
                                       const QList<QGraphicsItem *> &elements) const;
    PanelRows propertyRows(const QList<QGraphicsItem *> &elements) const;

    // Replaces the current panel by one for these elements, wires its edits
    // to the current scene and shows it in the main window.
    void showItemProperties(const QList<QGraphicsItem *> &elements);
    // Between hold and release, requests to rebuild only mark the panel as
    // due; the last release rebuilds it once, for the current scene's
    // selection: a content-source edit asks once per selected element.
    void holdPanelRebuilds();
    void releasePanelRebuilds();

protected:
    // A translator installed or removed later gives the labels and choices
    // in the language now in force.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ItemManager();
    Q_DISABLE_COPY(ItemManager)

    void buildLabels();
    void buildChoices();
    void rebuildPanel(const QList<QGraphicsItem *> &elements);
    void adoptPanel(ItemProWidget *panel);
    void panelDestroyed(QObject *panel);

    QMap<QString, QString> m_labels;
    QMap<QString, QStringList> m_choices;
    QMap<QString, QStringList> m_icons;
    QStringList m_fontFamilies;
    QStringList m_fontSizes;
    int m_holds = 0;
    bool m_rebuildPending = false;
};
