# The game folders, bottom to top: a folder may use engine/ and the folders below it. The same
# order is kept by scripts/check-layers.sh (includes) and named in docs/ARCHITECTURE.md; app/ is
# above them all. Read by the desktop build and by the Android one.
set(SPLITFALL_GAME_LAYERS frame settings services presentation fighters combat economy modes content)
