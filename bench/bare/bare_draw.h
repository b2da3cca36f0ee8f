#pragma once
// A bare SDL_Renderer program's frame, for measuring the game's drawing against: one background
// picture covering the screen and a number of sprites, each loaded once at exactly the size it is
// drawn at. Uses SDL and SDL_image only, nothing of the game's engine.

struct SDL_Renderer;

namespace bare {

struct Scene;

// Loads the pictures from `assets` (the game's asset folder: the same SVG files) for a screen of
// width × height pixels and `sprites` sprites. nullptr when a picture cannot be loaded.
Scene* make(SDL_Renderer* renderer, const char* assets, int width, int height, int sprites);
// Clears and draws one frame (presenting is the caller's).
void draw(Scene* scene);
void destroy(Scene* scene);

}  // namespace bare
