#pragma once
// Qt needs a UTF-8 character type and, when the environment's is not (LANG unset, LANG=C), picks
// one itself and says so on stderr in four lines. Chosen here first, before the application
// object reads the environment.

// Sets LC_CTYPE=C.UTF-8 in the environment when the locale it gives has another encoding; the
// other categories keep what the environment gave them, also when that came from LC_ALL. If the
// environment names a locale the system lacks, everything is C.UTF-8 (it would all be C).
void ChooseUtf8Ctype();
