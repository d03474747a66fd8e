# The two commands of the README, and a few more for developers.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test deps build asan-test bench clean

deps:
	@scripts/install-deps.sh

build: deps
	@cmake --preset release >/dev/null
	@cmake --build build/release -j$(JOBS)

play: build
	./build/release/cratelune $(ARGS)

test: build
	ctest --preset release

asan-test: deps
	@cmake --preset asan >/dev/null
	@cmake --build build/asan -j$(JOBS)
	ctest --preset asan

bench: build
	./build/release/cratelune_bench

clean:
	rm -rf build
