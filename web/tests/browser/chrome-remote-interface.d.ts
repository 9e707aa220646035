// SPDX-License-Identifier: GPL-3.0-or-later
// The DevTools client as the tests use it: the protocol's domains are called by name and typed
// loosely, as the protocol itself says what each takes.
declare module 'chrome-remote-interface' {
    interface Options { port: number; target?: unknown }
    function CDP(options: Options): Promise<any>;
    namespace CDP {
        function List(options: { port: number }): Promise<any[]>;
    }
    export default CDP;
}
