/*
 * Gives a combo box a screen-reader interface whose value is its chosen item and which, when not
 * editable, also offers that item as read-only text. ComboBoxAccessible answers as the box's
 * accessible widget, with the popup's list and an editable box's line edit as children;
 * comboBoxInterface is the factory that builds it for a QComboBox. install registers that factory
 * with Qt once per process, however often it is called.
 */
#include "comboboxaccessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The item chosen is also the box's text, read only, where a reader looks for what a field
// shows; an editable box's text is its field's.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ComboBoxAccessible(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only a non-editable box exposes a text interface; an editable one leaves text to its
        // line edit child, which reports its own.
        if (type == QAccessible::TextInterface && !box()->isEditable())
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // The value is the line edit's text when editable, else the current item, so a reader
        // hears the name and the item separately.
        if (t == QAccessible::Value)
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        return QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override
    {
        // Offsets count into the current item: for "English", 0 and 3 give "Eng".
        return box()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // There is no caret or selection in read-only text, so every selection query reports none, at
    // offset zero.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    // The popup's list first, then the field of an editable box.
    int childCount() const override { return (box()->view() ? 1 : 0) + (box()->isEditable() ? 1 : 0); }

    QAccessibleInterface *child(int index) const override
    {
        // The list comes first whenever the box has a view.
        if (index == 0 && box()->view())
            return QAccessible::queryAccessibleInterface(box()->view());
        // The field is the last child: index 1 when the list is there, index 0 without a view.
        if (index == childCount() - 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (box()->view() && child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return childCount() - 1;
        return -1;
    }

    // An editable box's field has the keyboard focus in its place.
    QAccessibleInterface *focusChild() const override
    {
        return box()->isEditable() ? QAccessible::queryAccessibleInterface(box()->lineEdit()) : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction())
            return;
        // Both action names toggle the popup: hidden when its list is showing, shown otherwise.
        if (box()->view() && box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *comboBoxInterface(const QString &className, QObject *object)
{
    // Only exact QComboBox objects get this interface; other class names return null, so Qt falls
    // back to its own.
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType())
        return new ComboBoxAccessible(static_cast<QComboBox *>(object));
    return nullptr;
}

} // namespace

namespace ComboBoxAccessibility {

void install()
{
    // The static's initialiser runs once, so repeated calls never install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(comboBoxInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ComboBoxAccessibility
