// The script of the window's texts as the reader chooses it: the grid
// menu's 文字 (简体 繁體 香港 臺灣) over the locale's choice, kept in the
// preferences as wz.
#pragma once

#include "script/script_choice.h"

class QMenu;

// LoadScriptPreference: the script from the stored value wz (0 simplified,
// 1 traditional, 2 Hong Kong, 3 Taiwan); without it, or with anything
// else stored, the locale's as qorvel-cal chooses it (LC_ALL, LC_MESSAGES,
// LANG). Every text the window holds is written again in it. Writes
// nothing to the store.
void LoadScriptPreference();

// ChooseWindowScript: the reader chose `script` from 文字: the window's
// texts and the grid are written again in it, and wz is stored (the window
// follows even when the store refuses the write). A script whose OpenCC
// files cannot be opened leaves the window in simplified script.
void ChooseWindowScript(Script script);

// AddScriptMenu: the submenu 文字 of the grid's menu, its items checked for
// the script in force; choosing one calls ChooseWindowScript.
void AddScriptMenu(QMenu& menu);
