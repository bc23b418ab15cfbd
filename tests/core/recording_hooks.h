#pragma once

#include "game/control.h"
#include "game/hooks.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::testing {

// Hooks that remember every call as one line ("show_lives 2"), in order,
// and answer the quit question with a preset answer.
class RecordingHooks : public Hooks {
public:
    std::vector<std::string> calls;
    bool quit_answer = false;
    // When set, the top-ten window asks this game for its final score, as the
    // real window does, and the line carries the answer ("show_top_ten 1280").
    Game* top_ten_game = nullptr;

    void clear() { calls.clear(); }
    bool called(std::string_view line) const
    {
        for (const auto& c : calls)
            if (c == line)
                return true;
        return false;
    }
    // True when the lines occur in this order (other calls may come between).
    bool in_order(std::initializer_list<std::string_view> lines) const
    {
        auto want = lines.begin();
        for (const auto& c : calls)
            if (want != lines.end() && c == *want)
                ++want;
        return want == lines.end();
    }
    // Index of the first line that starts with the prefix, or -1.
    int index_of_prefix(std::string_view prefix) const
    {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (std::string_view(calls[i]).substr(0, prefix.size()) == prefix)
                return static_cast<int>(i);
        return -1;
    }
    int count(std::string_view line) const
    {
        int n = 0;
        for (const auto& c : calls)
            if (c == line)
                ++n;
        return n;
    }

    void redraw_board() override { add("redraw_board"); }
    void attach_board_picture() override { add("attach_board_picture"); }
    void show_lives(int lives) override { add("show_lives", lives); }
    void show_level(int level) override { add("show_level", level); }
    void show_goal(int goal) override { add("show_goal", goal); }
    void set_time_limit(int limit) override { add("set_time_limit", limit); }
    void clear_counters() override { add("clear_counters"); }
    void apples_counter(int n) override { add("apples_counter", n); }
    void time_counter(int n) override { add("time_counter", n); }
    void score_counter(int n) override { add("score_counter", n); }
    void play_sound(int event) override { add("play_sound", event); }
    void show_level_intro(int level, std::string_view text) override
    {
        calls.push_back("show_level_intro " + std::to_string(level) + " " + std::string(text));
    }
    void show_message(int cause) override { add("show_message", cause); }
    void game_complete() override { add("game_complete"); }
    void show_top_ten() override
    {
        if (top_ten_game != nullptr)
            add("show_top_ten", take_final_score(*top_ten_game));
        else
            add("show_top_ten");
    }
    void show_options() override { add("show_options"); }
    void help() override { add("help"); }
    bool quit_question() override
    {
        calls.push_back(quit_answer ? "quit_question yes" : "quit_question no");
        return quit_answer;
    }
    void quit() override { add("quit"); }
    void load_settings() override { add("load_settings"); }
    void menu_mode(int mode) override { add("menu_mode", mode); }
    void set_paused(int p) override { add("set_paused", p); }
    void timer1_interval(int ms) override { add("timer1_interval", ms); }

private:
    void add(const char* name) { calls.emplace_back(name); }
    void add(const char* name, int value)
    {
        calls.push_back(std::string(name) + " " + std::to_string(value));
    }
};

} // namespace tarvo::testing
