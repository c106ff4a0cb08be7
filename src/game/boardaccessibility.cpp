/*
 * Gives Qt's accessibility layer its own interfaces for the board's widgets through a factory
 * keyed by class name. A tile becomes a pressable button named by its symbol, the word panel
 * static text with no children, the gallows a graphic with a parts description, and the hint box
 * an alert message. No interface keeps state of its own; each reads its widget at every query, so
 * what a screen reader reports follows the widget as it changes.
 */
#include "boardaccessibility.h"

#include "gallowspicture.h"
#include "lettertile.h"
#include "wordpanel.h"

#include <QAccessibleWidget>

namespace {

class LetterTileAccessible : public QAccessibleWidget
{
public:
    explicit LetterTileAccessible(LetterTile *tile)
        : QAccessibleWidget(tile, QAccessible::Button)
    {
    }

    // The Name is the tile's symbol and the Description is its state; every other text comes from
    // the base class.
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QString(tile()->symbol());
        case QAccessible::Description:
            return tile()->stateDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        // A disabled tile offers no action at all.
        return tile()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            tile()->press();
    }

    // For any action name, the tile's symbol is given as its key.
    QStringList keyBindingsForAction(const QString &) const override
    {
        return {QString(tile()->symbol())};
    }

private:
    // The cast holds because boardInterface makes this interface only for objects whose class name
    // is LetterTile.
    LetterTile *tile() const { return static_cast<LetterTile *>(widget()); }
};

class WordPanelAccessible : public QAccessibleWidget
{
public:
    explicit WordPanelAccessible(WordPanel *panel)
        : QAccessibleWidget(panel, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        // Value and Description both return the spoken word.
        case QAccessible::Value:
        case QAccessible::Description:
            return static_cast<WordPanel *>(widget())->spokenWord();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The word is read whole; its slots are not separate elements.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

class GallowsAccessible : public QAccessibleWidget
{
public:
    explicit GallowsAccessible(GallowsPicture *picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return static_cast<GallowsPicture *>(widget())->partsDescription();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *boardInterface(const QString &className, QObject *object)
{
    // The static casts below rest on this class-name match. For any other class, nullptr is
    // returned, which leaves the object to Qt's other factories.
    if (className == QLatin1String("LetterTile"))
        return new LetterTileAccessible(static_cast<LetterTile *>(object));
    if (className == QLatin1String("WordPanel"))
        return new WordPanelAccessible(static_cast<WordPanel *>(object));
    if (className == QLatin1String("GallowsPicture"))
        return new GallowsAccessible(static_cast<GallowsPicture *>(object));
    // The hint is announced as a message is: a screen reader reads it out when it comes up.
    if (className == QLatin1String("HintBox"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

namespace BoardAccessibility {

void install()
{
    // A function-local static runs its initializer once, so repeated calls register the factory
    // only once.
    static const bool installed = [] {
        QAccessible::installFactory(boardInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace BoardAccessibility
