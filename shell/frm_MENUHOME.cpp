#include "shell/frm_MENUHOME.h"

frm_MENUHOME::frm_MENUHOME() { }
