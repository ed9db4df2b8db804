#pragma once

#include <functional>

class QWidget;

// Runs `commande` when the user clicks `cible` with the left button (on
// release, inside the widget), as edit boxes that carry a command do.
void sur_clic(QWidget* cible, std::function<void()> commande);
