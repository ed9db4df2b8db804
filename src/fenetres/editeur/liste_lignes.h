#pragma once

class QListView;

// Makes `liste` a list of text lines: a fixed-width font, rows of one
// height (thousands of them fill and scroll fast), one entry chosen at a
// time, none edited in place.
void preparer_liste_lignes(QListView* liste);
