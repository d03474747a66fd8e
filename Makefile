# The two commands of the README, and a few more for developers.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test deps build asan-test bench clean serve web web-test web-unit

deps:
	@scripts/install-deps.sh

build: deps
	@cmake --preset release >/dev/null
	@cmake --build build/release -j$(JOBS)

play: build
	./build/release/cratelune $(ARGS)

test: build
	ctest --preset release

# The leaderboard service on 127.0.0.1:8080 with the game's two boards and built-in (public) codes,
# so that `make play` in another terminal uploads to it. LB_DB is its SQLite file.
LB_DB ?= build/leaderboard.sqlite
serve: build
	./build/release/cratelune_lb --game-boards --listen 127.0.0.1:8080 --db $(LB_DB) $(ARGS)

# The browser version, built into one static folder (build/web/site) and served on 127.0.0.1,
# gzipped from the precompressed files beside each.
WEB_PORT ?= 8000
web:
	@scripts/build-web.sh
	python3 scripts/serve-web.py build/web/site --port $(WEB_PORT)

web-test:
	@scripts/test-web.sh

# The unit suite and the headless runner built by emscripten, run under node (part of web-test).
web-unit:
	@scripts/test-web-node.sh

asan-test: deps
	@cmake --preset asan >/dev/null
	@cmake --build build/asan -j$(JOBS)
	ctest --preset asan

# The window's start-up and memory need Xvfb; without it only the benchmarks run.
bench: build
	./build/release/cratelune_bench
	@if command -v xvfb-run >/dev/null; then bench/desktop-startup.sh build/release/cratelune 30 --mode ClassicAIMode; \
	else echo "bench: no xvfb-run, the desktop start-up is not measured"; fi

clean:
	rm -rf build
