#pragma once
// What assistive tools and keyboard users get of a window's controls: their
// names, the text read as a slider's value, the Tab order.
#include <QList>
#include <QString>

#include <functional>

class QAbstractSlider;
class QWidget;

namespace Fncts
{

// A menu or button text without its mnemonic marks ("&Aide" → "Aide", "&&" → "&").
QString sansMnemonique(const QString& texte);

// A visible label as a control's name: without its mnemonic marks and its
// closing colon ("&Volume :" → "Volume").
QString nomDEtiquette(const QString& etiquette);

// Names `controle` for assistive tools (`nom` as NomDEtiquette makes it), with
// `description` when given (else its tooltip serves). A combo box is named by
// `nom` too, not by its current item as Qt names one on this platform.
void nommerAccessible(QWidget* controle, const QString& nom, const QString& description = {});

// The text assistive tools read as `curseur`'s value: `texte` of its value.
void texteValeurAccessible(QAbstractSlider* curseur, std::function<QString(int)> texte);

// Tab goes from each control to the next of `ordre`, in this order.
void ordreTabulation(const QList<QWidget*>& ordre);

} // namespace Fncts
