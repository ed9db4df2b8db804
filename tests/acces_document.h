#pragma once

#include "editor/document.h"

// The sector of a document, writable, for the tests and benchmarks that set
// up a state no command makes: tables without a text behind them, a text
// changed behind the document's back, a sector handed over whole. Windows and
// commands only ever read it.
struct t_acces_document {
    static t_secteur& secteur(t_document& d) { return d.secteur_; }
};
