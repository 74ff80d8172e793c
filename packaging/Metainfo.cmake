# zot_metainfo(OUTPUT SCREENSHOT_URL): the AppStream metadata of the game. Its
# screenshot is the picture installed as share/jigsaw/screenshots/menu.png; AppStream
# takes screenshots by web address only, so it is listed where it is published,
# and left out while nobody publishes it.
function(zot_metainfo output url)
  set(ZOT_METAINFO_SCREENSHOTS "")
  if(url)
    file(READ ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/metainfo-screenshot.xml.in block)
    string(CONFIGURE "${block}" ZOT_METAINFO_SCREENSHOTS @ONLY)
  endif()
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ru.uyutnyeigry.jigsaw.metainfo.xml.in ${output} @ONLY)
endfunction()
