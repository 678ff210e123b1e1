# Every file an install puts under its prefix, and nothing else, into installed_files.
# Needs bindir, datadir, mandir (relative to the prefix) and app_id.
set(installed_files
  ${bindir}/morvek
  ${datadir}/applications/${app_id}.desktop
  ${datadir}/metainfo/${app_id}.metainfo.xml
  ${datadir}/icons/hicolor/scalable/apps/${app_id}.svg
  ${datadir}/doc/morvek/copyright
  ${datadir}/doc/morvek/changelog.gz
  ${mandir}/man6/morvek.6.gz)
foreach(size 16 32 48 64 128 256)
  list(APPEND installed_files ${datadir}/icons/hicolor/${size}x${size}/apps/${app_id}.png)
endforeach()
