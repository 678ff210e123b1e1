#!/bin/sh
# An import library for lld in LLVM's short form, from the same DLL's GNU import library: lld
# makes a jump stub only for a function called by its plain name, where each member of the GNU
# form brings its own into .text (8 bytes for each of the ~100 functions the program imports).
# Usage: import-lib.sh NM DLLTOOL GNU-LIBRARY DLL-NAME OUTPUT
set -eu
nm=$1 dlltool=$2 gnu=$3 dll=$4 out=$5
{
  echo "LIBRARY $dll"
  echo "EXPORTS"
  "$nm" "$gnu" 2>/dev/null | sed -n 's/^[0-9a-f]* I __imp_//p' | LC_ALL=C sort -u
} >"$out.def"
"$dlltool" -m i386:x86-64 -d "$out.def" -l "$out"
