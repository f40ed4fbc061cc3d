// Game content: templates and scenes are registered from here.
