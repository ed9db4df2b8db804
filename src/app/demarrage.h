#pragma once

class t_interactions;
struct t_programme;

// Program start-up, before any window is made: the folders the dialogs
// start in, params.ini read from the working folder, the settings and the
// first view values.
void demarrer(t_programme& programme, t_interactions& interactions);
