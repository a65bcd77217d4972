#pragma once

/// The notices about scenes, modules and the application. A comment gives the arguments of one that carries any.
namespace frame::SystemEvent {

inline constexpr char LOADING_START[] = "LOADING_START";
inline constexpr char LOADING_COMPLETE[] = "LOADING_COMPLETE";
inline constexpr char ASYNC_LOAD_SCENE[] = "ASYNC_LOAD_SCENE";
inline constexpr char OPEN_SCENE[] = "OPEN_SCENE";                      ///< string scene
inline constexpr char SCENE_OPEN_COMPLETE[] = "SCENE_OPEN_COMPLETE";    ///< string scene
inline constexpr char SCENE_CLOSEING[] = "SCENE_CLOSEING";              ///< string scene
inline constexpr char OPEN_MODULE[] = "OPEN_MODULE";                    ///< string module
inline constexpr char OPEN_MODULE_TAG[] = "OPEN_MODULE_TAG";            ///< string module, string tag
inline constexpr char OPEN_MODULE_TAG_ARGS[] = "OPEN_MODULE_TAG_ARGS";  ///< string module, string tag, any args
inline constexpr char CLOSE_MODULE[] = "CLOSE_MODULE";                  ///< string module
inline constexpr char CLOSE_ALL_WINDOW[] = "CLOSE_ALL_WINDOW";
inline constexpr char CLOSE_LAST_MODULE[] = "CLOSE_LAST_MODULE";
inline constexpr char HIDE_OR_SHOW_MODULE[] = "HIDE_OR_SHOW_MODULE";  ///< string module, bool
inline constexpr char WAIT_DISPOSE_MODULE[] = "WAIT_DISPOSE_MODULE";  ///< string module
inline constexpr char NOW_DISPOSE_MODULE[] = "NOW_DISPOSE_MODULE";    ///< string module
inline constexpr char TIME_SCALE[] = "TIME_SCALE";
inline constexpr char GAME_SAVE[] = "GAME_SAVE";
inline constexpr char GAME_LOAD[] = "GAME_LOAD";
inline constexpr char GAME_LOADED[] = "GAME_LOADED";
inline constexpr char GAME_RESIZE[] = "GAME_RESIZE";
inline constexpr char GAME_LOG[] = "GAME_LOG";
inline constexpr char GAME_NEW[] = "GAME_NEW";
inline constexpr char ON_APPLICATION_PAUSE[] = "ON_APPLICATION_PAUSE";

}  // namespace frame::SystemEvent
