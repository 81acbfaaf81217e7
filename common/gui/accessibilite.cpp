/*
 * Gives assistive tools better readings of named combo boxes and of sliders that have a value
 * text, through one accessibility factory installed at the first call. nommerAccessible marks a
 * combo box with a dynamic property, and texteValeurAccessible gives a slider a TexteValeur child.
 * fabrique recognises these marks when Qt asks for an interface, and refaire drops an interface
 * made before marking so that the next query goes through fabrique. The remaining functions strip
 * mnemonics and chain the Tab order.
 */
#include "common/gui/accessibilite.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QRegularExpression>

namespace
{

// Marks a combo box whose name is its accessible name.
constexpr char ProprieteNomme[] = "quoriselNomAccessible";

// Object name by which fabrique finds a slider's TexteValeur among the slider's direct children.
const QString NomTexteValeur = QStringLiteral("TexteValeurAccessible");

// Holds a slider's value text, a child of the slider.
class TexteValeur : public QObject
{
public:
    // The slider owns it as a QObject child, so it lives as long as the slider and AccesCurseur
    // can hold a plain pointer to it.
    TexteValeur(QObject* parent, std::function<QString(int)> texte)
        : QObject(parent), texte(std::move(texte))
    {
        setObjectName(NomTexteValeur);
    }
    std::function<QString(int)> texte;
};

// A named combo box: its name, its current item as its value, its list as its child.
class AccesMenuDeroulant : public QAccessibleWidget
{
public:
    explicit AccesMenuDeroulant(QComboBox* menu) : QAccessibleWidget(menu, QAccessible::ComboBox) {}

    // The one child is the popup's list view, so tools reach the items there while the value stays
    // the current item's text.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(menu()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        return enfant && enfant->object() == menu()->view() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return menu()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // Expanded follows whether the popup is on screen at the moment of the query.
        s.expanded = menu()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        // Both actions toggle the popup: it is shown when hidden and hidden when shown.
        if (action != showMenuAction() && action != pressAction()) return;
        if (menu()->view()->isVisible())
            menu()->hidePopup();
        else
            menu()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* menu() const { return static_cast<QComboBox*>(object()); }
};

// A slider whose value is read as a text of its own.
class AccesCurseur : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    AccesCurseur(QAbstractSlider* curseur, const TexteValeur* texte)
        : QAccessibleWidget(curseur, QAccessible::Slider), m_texte(texte)
    {
    }

    // Exposing the value interface lets tools read and set the slider as a number, besides reading
    // the text value.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        // The value read aloud is the stored function applied to the current position, for example
        // texte(40) for a slider at 40.
        if (t == QAccessible::Value) return m_texte->texte(curseur()->value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return curseur()->value(); }
    void setCurrentValue(const QVariant& valeur) override { curseur()->setValue(valeur.toInt()); }
    QVariant maximumValue() const override { return curseur()->maximum(); }
    QVariant minimumValue() const override { return curseur()->minimum(); }
    QVariant minimumStepSize() const override { return curseur()->singleStep(); }

private:
    QAbstractSlider* curseur() const { return static_cast<QAbstractSlider*>(object()); }
    const TexteValeur* m_texte;
};

// Consulted before Qt's own interfaces (installed after them); only for
// the controls marked here, on their own class's turn.
QAccessibleInterface* fabrique(const QString& classe, QObject* objet)
{
    // Any other control, or a combo box or slider without its mark, gets nullptr here and keeps
    // another interface.
    if (classe == u"QComboBox" && objet->property(ProprieteNomme).toBool())
        return new AccesMenuDeroulant(static_cast<QComboBox*>(objet));
    if (classe == u"QSlider") {
        // Only direct children are searched, so a TexteValeur belonging to a nested widget is not
        // taken.
        const QObject* enfant =
            objet->findChild<QObject*>(NomTexteValeur, Qt::FindDirectChildrenOnly);
        if (const auto* texte = dynamic_cast<const TexteValeur*>(enfant))
            return new AccesCurseur(static_cast<QAbstractSlider*>(objet), texte);
    }
    return nullptr;
}

// A control's interface may be made before it is marked here (a combo box's
// or a slider's change of value makes one at once): it is made again.
void refaire(QWidget* controle)
{
    // Deleting the cached interface makes the next query go through the factories again, which now
    // see the mark.
    if (QAccessibleInterface* ancienne = QAccessible::queryAccessibleInterface(controle))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(ancienne));
}

void installerFabrique()
{
    // A function-local static is initialised once, so repeated calls install the factory only
    // once.
    static const bool installee = [] {
        QAccessible::installFactory(&fabrique);
        return true;
    }();
    Q_UNUSED(installee);
}

} // namespace

namespace Fncts
{

QString sansMnemonique(const QString& texte)
{
    // Each "&" is replaced by the character after it: "&&" leaves one "&", and a lone "&" at the
    // end stays.
    static const QRegularExpression marque(QStringLiteral("&(.)"));
    return QString(texte).replace(marque, QStringLiteral("\\1"));
}

QString nomDEtiquette(const QString& etiquette)
{
    QString nom = sansMnemonique(etiquette).trimmed();
    // One closing colon is removed after trimming, then the text is trimmed again: "&Volume :"
    // becomes "Volume".
    if (nom.endsWith(u':')) nom.chop(1);
    return nom.trimmed();
}

void nommerAccessible(QWidget* controle, const QString& nom, const QString& description)
{
    installerFabrique();
    controle->setAccessibleName(nomDEtiquette(nom));
    // An empty description leaves the control's existing description unchanged.
    if (!description.isEmpty()) controle->setAccessibleDescription(description);
    if (qobject_cast<QComboBox*>(controle)) {
        controle->setProperty(ProprieteNomme, true);
        // Only combo boxes are marked and rebuilt; other controls keep their interface, which
        // carries the new name.
        refaire(controle);
    }
}

void texteValeurAccessible(QAbstractSlider* curseur, std::function<QString(int)> texte)
{
    installerFabrique();
    // The slider owns the new TexteValeur as its parent.
    new TexteValeur(curseur, std::move(texte));
    refaire(curseur);
}

void ordreTabulation(const QList<QWidget*>& ordre)
{
    // Each control is chained to the one before it; a list of fewer than two controls sets
    // nothing.
    for (qsizetype i = 1; i < ordre.size(); ++i)
        QWidget::setTabOrder(ordre.at(i - 1), ordre.at(i));
}

} // namespace Fncts
